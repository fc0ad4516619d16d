// Qt's side of the host: how Qt is set up for the programs, the system beep and dialogs for
// failures.
#include "QtHost.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "Paths.h"

namespace tk {

// On X11 each frame of a walking pet is a few small rectangles. Through shared memory every one
// of them costs a round trip to the X server and two hand-overs between Qt's threads before the
// next frame may draw; sent with the request they cost neither, and the pixels are the same. A
// setting of the user's own is left alone.
void QtHost::prepareQt() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

QtHost::QtHost(QtClock::AlarmOpener openAlarm)
    : clock_([this](const std::string& message) { fail(message); }, openAlarm) {}

void QtHost::beep() { QApplication::beep(); }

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
