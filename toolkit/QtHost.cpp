// Qt's side of the host: the game's clock on the kernel's monotonic time, the system beep, dialogs
// for failures, and how Qt is set up for the programs.
#include "QtHost.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "Timer.h"

namespace tk {

namespace {
constexpr long long kRung = -2; // the alarm has rung and must be set again, if only to off
} // namespace

QtClock::QtClock() = default;

QtClock::~QtClock() {
    notifier_.reset();
    if (alarmFd_ >= 0)
        close(alarmFd_);
}

long long QtClock::monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void QtClock::arm(Timer& timer, int intervalMs) {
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

void QtClock::handlerEnds() {
    if (--handlers_ == 0)
        handlerNs_ = -1;
}

void QtClock::disarm(Timer& timer) {
    countdowns_.stop(timer);
    setAlarm();
}

void QtClock::forget(Timer& timer) { countdowns_.stop(timer); }

void QtClock::stopAll() {
    stopped_ = true;
    countdowns_.clear();
    ringAt(-1);
}

void QtClock::wake() {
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
void QtClock::setAlarm() {
    if (waking_ || stopped_)
        return;
    ringAt(countdowns_.nextDueNs());
}

// The alarm is a timer of the kernel's, set for the due time itself to the nanosecond, which the
// event loop watches like a socket. Qt's own timers count whole milliseconds from when they are
// started, which would put each tick up to two milliseconds behind its time, at random. Where
// the kernel has no such timer a precise Qt timer stands in, rounded up so that it never wakes
// before the tick is due.
void QtClock::ringAt(long long dueNs) {
    if (dueNs == alarmAt_)
        return;
    alarmAt_ = dueNs;
    if (!notifier_ && !fallback_) {
        if (dueNs < 0)
            return;
        alarmFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (alarmFd_ >= 0) {
            notifier_ = std::make_unique<QSocketNotifier>(alarmFd_, QSocketNotifier::Read);
            // No read to clear the ring: setting the alarm again, as wake() always does, clears it.
            QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
                alarmAt_ = kRung;
                wake();
            });
        } else {
            fallback_ = std::make_unique<QTimer>();
            fallback_->setTimerType(Qt::PreciseTimer);
            fallback_->setSingleShot(true);
            QObject::connect(fallback_.get(), &QTimer::timeout, [this] {
                alarmAt_ = -1;
                wake();
            });
        }
    }
    if (notifier_) {
        itimerspec at{};
        if (dueNs >= 0) {
            at.it_value.tv_sec = static_cast<time_t>(dueNs / 1'000'000'000);
            at.it_value.tv_nsec = static_cast<long>(dueNs % 1'000'000'000);
            if (at.it_value.tv_sec == 0 && at.it_value.tv_nsec == 0)
                at.it_value.tv_nsec = 1; // zero would stop it
        }
        timerfd_settime(alarmFd_, TFD_TIMER_ABSTIME, &at, nullptr);
    } else if (dueNs < 0) {
        fallback_->stop();
    } else {
        const long long wait = std::max(0LL, dueNs - monotonicNs());
        fallback_->start(static_cast<int>((wait + kNsPerMs - 1) / kNsPerMs));
    }
}

// On X11 each frame of a walking pet is a few small rectangles. Through shared memory every one
// of them costs a round trip to the X server and two hand-overs between Qt's threads before the
// next frame may draw; sent with the request they cost neither, and the pixels are the same. A
// setting of the user's own is left alone.
void QtHost::prepareQt() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

void QtHost::beep() { QApplication::beep(); }

std::string programFolderOf(const std::string& link) {
    // The link's target as the file system has it: no conversion to text, which a folder name in
    // another encoding than the locale's would not survive.
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
        if (n < 0)
            throw Failure("Cannot find the folder that holds the program (" + readablePath(link) + ": " +
                          std::strerror(errno) + ")");
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2); // it may have been cut: read it again with more room
    }
    const auto slash = target.find_last_of('/');
    if (target.empty() || target.front() != '/' || slash == std::string::npos)
        throw Failure("Cannot find the folder that holds the program (" + readablePath(link) + " is " +
                      readablePath(target) + ")");
    return slash == 0 ? std::string("/") : target.substr(0, slash);
}

std::string QtHost::programFolder() const { return programFolderOf("/proc/self/exe"); }

void QtHost::report(const std::string& message) {
    std::fprintf(stderr, "Mimzel: %s\n", message.c_str());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Mimzel"), QString::fromStdString(message));
}

void QtHost::quit(int status) { QCoreApplication::exit(status); }

} // namespace tk
