// Qt's side of the host. The alarm is a precise timer: Qt's default coarse timers let a 200 ms
// tick wander by several per cent, which the game's rhythm would show.
#include "QtHost.h"

#include <QApplication>
#include <QMessageBox>

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Timer.h"

namespace tk {

QtClock::QtClock() = default;

QtClock::~QtClock() = default;

long long QtClock::monotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void QtClock::arm(Timer& timer, int intervalMs) {
    if (stopped_)
        return;
    const long long now = monotonicNs();
    const long long interval = static_cast<long long>(intervalMs) * kNsPerMs;
    const long long ticking = countdowns_.tickingNs();
    long long due = (ticking >= 0 ? ticking : now) + interval;
    if (due <= now)
        due = now + interval; // the handler ran later than its interval: no tick to catch up
    countdowns_.start(timer, due);
    setAlarm();
}

void QtClock::disarm(Timer& timer) {
    countdowns_.stop(timer);
    setAlarm();
}

void QtClock::forget(Timer& timer) { countdowns_.stop(timer); }

void QtClock::stopAll() {
    stopped_ = true;
    countdowns_.clear();
    if (alarm_)
        alarm_->stop();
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

// Sets the Qt timer for the earliest due tick, rounded up to whole milliseconds so that it never
// wakes before the tick is due. While ticks are being fired the alarm waits for the end of them.
void QtClock::setAlarm() {
    if (waking_ || stopped_)
        return;
    const long long next = countdowns_.nextDueNs();
    if (next < 0) {
        if (alarm_)
            alarm_->stop();
        return;
    }
    if (!alarm_) {
        alarm_ = std::make_unique<QTimer>();
        alarm_->setTimerType(Qt::PreciseTimer);
        alarm_->setSingleShot(true);
        QObject::connect(alarm_.get(), &QTimer::timeout, [this] { wake(); });
    }
    const long long wait = std::max(0LL, next - monotonicNs());
    alarm_->start(static_cast<int>((wait + kNsPerMs - 1) / kNsPerMs));
}

void QtHost::beep() { QApplication::beep(); }

std::string QtHost::programFolder() const { return QCoreApplication::applicationDirPath().toStdString(); }

void QtHost::report(const std::string& message) {
    std::fprintf(stderr, "Mimzel: %s\n", message.c_str());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Mimzel"), QString::fromStdString(message));
}

void QtHost::quit(int status) { QCoreApplication::exit(status); }

} // namespace tk
