// The countdowns both clocks keep, and the order in which their ticks fire.
#include "Clock.h"

#include <algorithm>

#include "Timer.h"

namespace tk {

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
