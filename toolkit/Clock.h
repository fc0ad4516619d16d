// The clock that drives the timers: Qt's precise timers in the programs, a virtual clock in tests.
#pragma once

namespace tk {

class Timer;

// What a clock does for its timers. arm() starts a fresh countdown of the timer's interval,
// replacing any countdown under way; disarm() stops it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual void arm(Timer& timer, int intervalMs) = 0;
    virtual void disarm(Timer& timer) = 0;
    // The timer is going away.
    virtual void forget(Timer& timer) = 0;
    // Stops every timer at once, for the end of the program.
    virtual void stopAll() = 0;
};

} // namespace tk
