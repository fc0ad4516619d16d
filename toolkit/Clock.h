// Timers and the clock that drives them: Qt's precise timers in the programs, a virtual clock in tests.
#pragma once

#include <functional>

namespace tk {

class Host;
class Clock;

// A game timer. While enabled it ticks once per interval. Setting the interval restarts the
// countdown; enabling a timer that already runs changes nothing; ticks never pile up.
class Timer {
public:
    Timer(Host& host, int intervalMs);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    void setIntervalMs(int intervalMs);
    int intervalMs() const { return intervalMs_; }

    std::function<void()> onTimer;

    // Called by the clock when the countdown runs out; runs onTimer as an event handler.
    void fire();

private:
    void arm();

    Host& host_;
    int intervalMs_;
    bool enabled_ = false;
};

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
