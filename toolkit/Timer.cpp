// Timer semantics shared by every clock; the clocks themselves only count down.
#include "Timer.h"

#include "Host.h"
#include "Run.h"

namespace tk {

Timer::Timer(Run& run, int intervalMs) : run_(run), intervalMs_(intervalMs) {}

Timer::~Timer() { run_.host().clock().forget(*this); }

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_)
        return; // enabling a running timer leaves its countdown alone
    enabled_ = enabled;
    if (enabled_)
        arm();
    else
        run_.host().clock().disarm(*this);
}

void Timer::setIntervalMs(int intervalMs) {
    intervalMs_ = intervalMs;
    if (enabled_)
        arm(); // a new interval always restarts the countdown
}

void Timer::arm() {
    if (intervalMs_ > 0)
        run_.host().clock().arm(*this, intervalMs_);
    else
        run_.host().clock().disarm(*this); // an interval of 0 never ticks
}

void Timer::fire() {
    if (enabled_ && onTimer)
        run_.handle(onTimer);
}

} // namespace tk
