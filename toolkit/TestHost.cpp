// The virtual clock's rules: due time first, then the order in which the countdowns began.
#include "TestHost.h"

#include <algorithm>

#include "Timer.h"

namespace tk {

void VirtualClock::arm(Timer& timer, int intervalMs) {
    if (stopped_)
        return;
    disarm(timer);
    countdowns_.push_back({&timer, now_ + intervalMs, seq_++});
}

void VirtualClock::disarm(Timer& timer) {
    std::erase_if(countdowns_, [&](const Countdown& c) { return c.timer == &timer; });
}

void VirtualClock::forget(Timer& timer) { disarm(timer); }

void VirtualClock::stopAll() {
    stopped_ = true;
    countdowns_.clear();
}

long long VirtualClock::dueMs(const Timer& timer) const {
    for (const Countdown& c : countdowns_)
        if (c.timer == &timer)
            return c.dueMs;
    return -1;
}

void VirtualClock::advance(long long ms) {
    const long long until = now_ + ms;
    for (;;) {
        auto next = std::min_element(countdowns_.begin(), countdowns_.end(), [](const Countdown& a, const Countdown& b) {
            return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.armedSeq < b.armedSeq;
        });
        if (next == countdowns_.end() || next->dueMs > until)
            break;
        now_ = next->dueMs;
        Timer* timer = next->timer;
        // A periodic timer keeps its place among equals: the next countdown starts now.
        next->dueMs = now_ + timer->intervalMs();
        timer->fire();
    }
    now_ = until;
}

} // namespace tk
