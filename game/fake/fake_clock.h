// A clock for tests: time stands still until it is set or advanced; the one-second wait
// advances it by one second at once.
#pragma once

#include "game/clock.h"

namespace kelmot {

class FakeClock : public Clock {
public:
    double now = 0;                  // seconds
    double secondsSinceMidnight = 0; // what the random numbers start from
    int oneSecondWaits = 0;

    double Now() override { return now; }
    double SecondsSinceMidnight() override { return secondsSinceMidnight; }
    void WaitOneSecond() override {
        now += 1;
        secondsSinceMidnight += 1;
        ++oneSecondWaits;
    }
};

} // namespace kelmot
