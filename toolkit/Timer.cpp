// Timer semantics shared by every clock; the clocks themselves only count down.
#include "Timer.h"

#include <algorithm>

#include "Host.h"

namespace tk {

Timer::Timer(Host& host, int intervalMs) : host_(host), intervalMs_(intervalMs) {}

Timer::~Timer() { host_.clock().forget(*this); }

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return; // enabling a running timer leaves its countdown alone
    enabled_ = enabled;
    if (enabled_)
        arm();
    else
        host_.clock().disarm(*this);
}

void Timer::setIntervalMs(int intervalMs) {
    intervalMs_ = intervalMs;
    if (enabled_)
        arm(); // a new interval always restarts the countdown
}

void Timer::arm() {
    if (intervalMs_ > 0)
        host_.clock().arm(*this, intervalMs_);
    else
        host_.clock().disarm(*this); // an interval of 0 never ticks
}

void Timer::fire() {
    if (enabled_ && onTimer)
        host_.handle(onTimer);
}

} // namespace tk

namespace tk {

// ---- Countdowns ----

void Countdowns::start(Timer& timer, long long dueNs) {
    stop(timer);
    countdowns_.push_back({&timer, dueNs, seq_++});
}

void Countdowns::stop(Timer& timer) {
    std::erase_if(countdowns_, [&](const Countdown& c) { return c.timer == &timer; });
}

long long Countdowns::dueNs(const Timer& timer) const {
    for (const Countdown& c : countdowns_)
        if (c.timer == &timer)
            return c.dueNs;
    return -1;
}

long long Countdowns::nextDueNs() const {
    long long next = -1;
    for (const Countdown& c : countdowns_)
        if (next < 0 || c.dueNs < next)
            next = c.dueNs;
    return next;
}

void Countdowns::fireUntil(long long untilNs, const std::function<long long(long long, long long)>& nextDue) {
    for (;;) {
        auto next =
            std::min_element(countdowns_.begin(), countdowns_.end(), [](const Countdown& a, const Countdown& b) {
                return a.dueNs != b.dueNs ? a.dueNs < b.dueNs : a.startSeq < b.startSeq;
            });
        if (next == countdowns_.end() || next->dueNs > untilNs)
            return;
        Timer* timer = next->timer;
        const long long due = next->dueNs;
        next->dueNs = nextDue(due, static_cast<long long>(timer->intervalMs()) * kNsPerMs);
        // The handler may start, stop or forget any countdown, so `next` is not used after it.
        struct Ticking {
            long long& at;
            long long before;
            ~Ticking() { at = before; }
        } ticking{ticking_, ticking_};
        ticking_ = due;
        timer->fire();
    }
}

} // namespace tk
