// Time as the game needs it: the start of play, the score's elapsed time, the one-second
// wait before the end screen takes keys, and what the random numbers start from.
#pragma once

namespace kelmot {

class Clock {
public:
    virtual ~Clock() = default;

    // The current local date and time in seconds (any fixed origin).
    virtual double Now() = 0;
    // Seconds since local midnight, with fractions.
    virtual double SecondsSinceMidnight() = 0;
    // Returns after one second.
    virtual void WaitOneSecond() = 0;
};

} // namespace kelmot
