// The system's clock.
#pragma once

#include "game/clock.h"

namespace kelmot {

class SystemClock : public Clock {
public:
    double Now() override;
    double SecondsSinceMidnight() override;
    void WaitOneSecond() override;
};

} // namespace kelmot
