// The programs' clock: one kernel alarm on the monotonic clock for the earliest due tick.
#include "RealClock.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "toolkit/Timer.h"
#include "toolkit/Words.h"

namespace tk {

namespace {
constexpr long long kRung = -2; // the alarm has rung and must be set again, if only to off
} // namespace

int RealClock::openTimerfd() { return timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC); }

RealClock::RealClock(AlarmOpener openAlarm) : openAlarm_(openAlarm) {}

RealClock::~RealClock() {
    notifier_.reset();
    if (alarmFd_ >= 0)
        close(alarmFd_);
}

long long RealClock::monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void RealClock::arm(Timer& timer, int intervalMs) {
    if (stopped_)
        return;
    const long long now = monotonicNs();
    const long long interval = static_cast<long long>(intervalMs) * kNsPerMs;
    // In a tick, its due time; in another handler, the moment of its first countdown, so that
    // timers started together (the window's at its showing) tick together.
    long long base = countdowns_.tickingNs();
    if (base < 0 && handlers_ > 0) {
        if (handlerNs_ < 0)
            handlerNs_ = now;
        base = handlerNs_;
    }
    long long due = (base >= 0 ? base : now) + interval;
    if (due <= now)
        due = now + interval; // the handler ran later than its interval: no tick to catch up
    countdowns_.start(timer, due);
    setAlarm();
}

void RealClock::handlerEnds() {
    if (--handlers_ == 0)
        handlerNs_ = -1;
}

void RealClock::disarm(Timer& timer) {
    countdowns_.stop(timer);
    setAlarm();
}

void RealClock::forget(Timer& timer) { countdowns_.stop(timer); }

void RealClock::stopAll() {
    stopped_ = true;
    countdowns_.clear();
    ringAt(-1);
}

void RealClock::wake() {
    waking_ = true;
    countdowns_.fireUntil(monotonicNs(), [](long long due, long long interval) {
        const long long now = monotonicNs();
        return due + interval > now ? due + interval : now + interval;
    });
    waking_ = false;
    setAlarm();
}

// Sets the alarm for the earliest due tick. While ticks are being fired it waits for the end of
// them, since the handlers may re-time any timer.
void RealClock::setAlarm() {
    if (waking_ || stopped_)
        return;
    ringAt(countdowns_.nextDueNs());
}

// The alarm is a timer of the kernel's, set for the due time itself to the nanosecond, which the
// event loop watches like a socket. Qt's own timers count whole milliseconds from when they are
// started, which would put each tick up to two milliseconds behind its time, at random. Every
// Linux the game runs on has the timer; one that cannot be had (no file descriptor left) is a
// fault like an alarm that cannot be set.
void RealClock::ringAt(long long dueNs) {
    if (dueNs == alarmAt_ || faulted_)
        return;
    alarmAt_ = dueNs;
    if (!notifier_) {
        if (dueNs < 0)
            return;
        alarmFd_ = openAlarm_();
        if (alarmFd_ < 0) {
            faulted(filledIn(translated("Failure", "Cannot make the game's clock (timerfd_create: %1)"),
                             {std::strerror(errno)}));
            return;
        }
        notifier_ = std::make_unique<QSocketNotifier>(alarmFd_, QSocketNotifier::Read);
        // No read to clear the ring: setting the alarm again, as wake() always does, clears it.
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
            alarmAt_ = kRung;
            wake();
        });
    }
    itimerspec at{};
    if (dueNs >= 0) {
        at.it_value.tv_sec = static_cast<time_t>(dueNs / 1'000'000'000);
        at.it_value.tv_nsec = static_cast<long>(dueNs % 1'000'000'000);
        if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0)
            at.it_value.tv_nsec = 1; // zero would stop it
    }
    if (timerfd_settime(alarmFd_, TFD_TIMER_ABSTIME, &at, nullptr) != 0)
        faulted(filledIn(translated("Failure", "Cannot set the game's clock (timerfd_settime: %1)"),
                         {std::strerror(errno)}));
}

// An alarm that cannot be set would leave every timer waiting for ever without a word. The
// clock stops for good, its alarm is no longer watched nor set (not even off, on the way out),
// and the fault goes to whoever ends the program.
void RealClock::faulted(const std::string& message) {
    faulted_ = true;
    stopped_ = true;
    countdowns_.clear();
    if (notifier_)
        notifier_->setEnabled(false);
    if (onFault)
        onFault(message);
}

} // namespace tk
