// The tests' clock, on a time of its own that moves only when a test advances it.
#pragma once

#include "Clock.h"

namespace tk {

// Fires every due tick in time order, ties in the order the timers were armed. A handler may
// enable, disable or re-time any timer, its own included; a countdown it starts that falls due
// within the same advance fires within it.
class VirtualClock : public Clock {
public:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;
    void stopAll() override;

    // Moves time on by ms milliseconds, firing what falls due on the way.
    void advance(long long ms);
    long long nowMs() const { return now_; }
    // When the timer ticks next, or -1 while it is stopped.
    long long dueMs(const Timer& timer) const;

private:
    Countdowns countdowns_;
    long long now_ = 0;
    bool stopped_ = false;
};

} // namespace tk
