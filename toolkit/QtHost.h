// The host of the real programs: the game's clock on real time, the system beep, dialogs for
// failures.
#pragma once

#include <memory>

#include "Host.h"

class QSocketNotifier;
class QTimer;

namespace tk {

// The game's timers on the monotonic clock, woken by one alarm set for the earliest due tick.
// Ticks fire at their due times as on the virtual clock, so a handler that re-times a timer counts
// from its tick's due time and a 200 ms walk stays on a 200 ms grid however late each handler
// ran; a click counts from the moment it is handled. After a stall longer than an interval the
// next tick comes one interval after the stall, with none fired to catch up.
class QtClock : public Clock {
public:
    QtClock();
    ~QtClock() override;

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

    Countdowns countdowns_;
    int alarmFd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QTimer> fallback_;
    long long alarmAt_ = -1;   // when the alarm rings, or -1 while it is off
    int handlers_ = 0;         // handlers running, nested
    long long handlerNs_ = -1; // when the running handler started its first countdown
    bool waking_ = false;
    bool stopped_ = false;
};

// The folder of the program that a symbolic link such as /proc/self/exe points to, as the file
// system's bytes; a Failure with its own message where the link cannot be read.
std::string programFolderOf(const std::string& link);

class QtHost : public Host {
public:
    // How the programs want Qt set up; called before the application object is made.
    static void prepareQt();

    Clock& clock() override { return clock_; }
    void beep() override;
    std::string programFolder() const override;

protected:
    void report(const std::string& message) override;
    void quit(int status) override;

private:
    QtClock clock_;
};

} // namespace tk
