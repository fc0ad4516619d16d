// The clock that drives the timers: a kernel alarm in the programs, a virtual clock in tests.
#pragma once

#include <functional>
#include <string>
#include <vector>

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
    // The run calls these around each handler it runs (handlers may nest). A handler runs at one
    // moment: the countdowns it starts all start together.
    virtual void handlerBegins() {}
    virtual void handlerEnds() {}

    // Told, once, when the clock can no longer keep time (the programs' alarm cannot be set);
    // every timer has stopped by then. The run on the clock's host ends the program with it.
    std::function<void(const std::string&)> onFault;
};

// The countdowns under way, kept by both clocks so that they agree on the order of ticks: due time
// first, then the order in which the countdowns began. Times are nanoseconds on the clock's own
// scale. While a tick is being handled its due time is the clock's "now", which is what makes a
// handler's new countdown start at its tick's time rather than whenever the handler got to run.
class Countdowns {
public:
    void start(Timer& timer, long long dueNs);
    void stop(Timer& timer);
    void clear() { countdowns_.clear(); }

    // The due time of the timer's countdown, or -1 while it has none.
    long long dueNs(const Timer& timer) const;
    // The earliest due time, or -1 when nothing counts down.
    long long nextDueNs() const;
    // The due time of the tick being handled, or -1 between ticks.
    long long tickingNs() const { return ticking_; }

    // Fires, in order, every tick due at or before `untilNs`, including ticks of countdowns that
    // the handlers start on the way. A timer that ticks keeps counting: its next due time is
    // nextDue(due, interval in ns), taken before the handler runs, and it keeps its place among
    // equals.
    void fireUntil(long long untilNs, const std::function<long long(long long dueNs, long long intervalNs)>& nextDue);

private:
    struct Countdown {
        Timer* timer;
        long long dueNs;
        unsigned long long startSeq;
    };
    std::vector<Countdown> countdowns_;
    unsigned long long seq_ = 0;
    long long ticking_ = -1;
};

inline constexpr long long kNsPerMs = 1'000'000;

} // namespace tk
