// Timer semantics shared by every clock; the clocks themselves only count down.
#include "Timer.h"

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
