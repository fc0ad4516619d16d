// Qt's side of the host. Every timer is a precise one: Qt's default coarse timers let a 200 ms
// tick wander by several per cent, which the game's rhythm would show.
#include "QtHost.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "Timer.h"

namespace tk {

void QtClock::arm(Timer& timer, int intervalMs) {
    if (stopped_)
        return;
    auto& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = std::make_unique<QTimer>();
        qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(qtimer.get(), &QTimer::timeout, [t = &timer] { t->fire(); });
    }
    qtimer->start(intervalMs); // restarts a countdown under way
}

void QtClock::disarm(Timer& timer) {
    if (auto it = timers_.find(&timer); it != timers_.end())
        it->second->stop();
}

void QtClock::forget(Timer& timer) {
    if (auto it = timers_.find(&timer); it != timers_.end()) {
        it->second->stop();
        it->second.release()->deleteLater(); // it may be in the middle of its own tick
        timers_.erase(it);
    }
}

void QtClock::stopAll() {
    stopped_ = true;
    for (auto& [timer, qtimer] : timers_)
        qtimer->stop();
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
