// The programs' clock: the game's timers on the kernel's monotonic time.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "toolkit/Clock.h"

class QSocketNotifier;

namespace tk {

// The game's timers on the monotonic clock, woken by one alarm set for the earliest due tick.
// Ticks fire at their due times as on the virtual clock, so a handler that re-times a timer counts
// from its tick's due time and a 200 ms walk stays on a 200 ms grid however late each handler
// ran; a click counts from the moment it is handled. After a stall longer than an interval the
// next tick comes one interval after the stall, with none fired to catch up.
class RealClock : public Clock {
public:
    // Opens the kernel alarm: a timerfd, or -1 with errno set where none can be had, which is a
    // fault as an alarm that cannot be set is.
    using AlarmOpener = int (*)();
    static int openTimerfd();

    // An alarm that cannot be made or set is told to onFault, which ends the program rather than
    // leave a game whose clock stands still.
    explicit RealClock(AlarmOpener openAlarm = openTimerfd);
    ~RealClock() override;

    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;
    void stopAll() override;
    void handlerBegins() override { ++handlers_; }
    void handlerEnds() override;

    // The monotonic clock the ticks are due on, in nanoseconds.
    static long long monotonicNs();

private:
    void wake();
    void setAlarm();
    void ringAt(long long dueNs);
    void faulted(const std::string& message);

    AlarmOpener openAlarm_;
    Countdowns countdowns_;
    int alarmFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    long long alarmAt_ = -1;   // when the alarm rings, or -1 while it is off
    int handlers_ = 0;         // handlers running, nested
    long long handlerNs_ = -1; // when the running handler started its first countdown
    bool waking_ = false;
    bool stopped_ = false;
    bool faulted_ = false;
};

} // namespace tk
