// The virtual clock: time moves only when a test moves it, and every tick comes exactly on time.
#include "VirtualClock.h"

#include "Timer.h"

namespace tk {

void VirtualClock::arm(Timer& timer, int intervalMs) {
    if (stopped_)
        return;
    countdowns_.start(timer, (now_ + intervalMs) * kNsPerMs);
}

void VirtualClock::disarm(Timer& timer) { countdowns_.stop(timer); }

void VirtualClock::forget(Timer& timer) { disarm(timer); }

void VirtualClock::stopAll() {
    stopped_ = true;
    countdowns_.clear();
}

long long VirtualClock::dueMs(const Timer& timer) const {
    const long long due = countdowns_.dueNs(timer);
    return due < 0 ? -1 : due / kNsPerMs;
}

void VirtualClock::advance(long long ms) {
    const long long until = now_ + ms;
    countdowns_.fireUntil(until * kNsPerMs, [this](long long dueNs, long long intervalNs) {
        now_ = dueNs / kNsPerMs; // the handler runs at its tick's time
        return dueNs + intervalNs;
    });
    now_ = until;
}

} // namespace tk
