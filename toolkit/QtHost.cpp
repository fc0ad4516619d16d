// Qt's side of the host. Every timer is a precise one: Qt's default coarse timers let a 200 ms
// tick wander by several per cent, which the game's rhythm would show.
#include "QtHost.h"

#include <QApplication>
#include <QMessageBox>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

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
