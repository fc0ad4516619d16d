// A game timer on the clock of its run's host, with the semantics every handler relies on.
#pragma once

#include <functional>

namespace tk {

class Run;

// A game timer. While enabled it ticks once per interval. Setting the interval restarts the
// countdown; enabling a timer that already runs changes nothing; ticks never pile up.
class Timer {
public:
    Timer(Run& run, int intervalMs);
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

    Run& run_;
    int intervalMs_;
    bool enabled_ = false;
};

} // namespace tk
