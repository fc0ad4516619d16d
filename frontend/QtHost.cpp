// Qt's side of the host: how Qt is set up for the programs, the system beep and dialogs for
// failures.
#include "QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTextBoundaryFinder>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Stderr.h"
#include "toolkit/Look.h"
#include "toolkit/Paths.h"

namespace tk {

namespace {

// Where no session bus can be found, libdbus starts one (dbus-launch and a dbus-daemon) the first
// time Qt's accessibility bridge or platform theme asks for it, and that bus outlives the game.
// Neither needs a bus to work, so the game then asks for none: "disabled:" is libdbus's address of
// no bus at all. The user's own bus is found as libdbus finds it: named by the variable, or the
// socket at $XDG_RUNTIME_DIR/bus of a session that does not export the variable.
bool sessionBusToFind() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return false;
    const std::string socket = qgetenv("XDG_RUNTIME_DIR").toStdString() + "/bus";
    struct stat found {};
    return ::stat(socket.c_str(), &found) == 0 && S_ISSOCK(found.st_mode) && found.st_uid == ::getuid();
}

constexpr QChar kZeroWidthSpace(0x200B);

// Qt breaks a line only where Unicode allows it (at a space, after a slash or a hyphen), so a
// folder name longer than the dialog is wide would run off its edge. Inside a stretch with no
// such place and longer than the narrowest dialog could take whole, a zero-width space after
// every character lets the line break there too; what Qt can break stays as it is. Only the
// dialog has them: the line on stderr is the message without them.
QString breakableAnywhereTooLong(const QString& text) {
    constexpr std::size_t kLongestUnbroken = 16; // characters
    QString out;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    for (qsizetype end = lines.toNextBoundary(); end >= 0; start = end, end = lines.toNextBoundary()) {
        const QString stretch = text.mid(start, end - start);
        std::vector<qsizetype> characters; // where each character ends, combining marks included
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, stretch);
        for (qsizetype at = graphemes.toNextBoundary(); at >= 0; at = graphemes.toNextBoundary())
            characters.push_back(at);
        if (characters.size() <= kLongestUnbroken) {
            out += stretch;
            continue;
        }
        qsizetype from = 0;
        for (const qsizetype to : characters) {
            out += stretch.mid(from, to - from);
            if (to < stretch.size())
                out += kZeroWidthSpace;
            from = to;
        }
    }
    return out;
}

} // namespace

// On X11 each frame of a walking pet is a few small rectangles. Through shared memory every one
// of them costs a round trip to the X server and two hand-overs between Qt's threads before the
// next frame may draw; sent with the request they cost neither, and the pixels are the same. A
// setting of the user's own is left alone.
//
// The game's look is its own (Fusion, its palette, its fonts), so a desktop's platform theme
// would be loaded for nothing: GTK's takes three times the memory of the game. Qt loads the one
// QT_QPA_PLATFORMTHEME names, which a desktop sets for every program, and else the one the
// desktop (XDG_CURRENT_DESKTOP) suggests unless the program is not "desktop settings aware". So
// unless the player names a theme with -platformtheme, neither is asked for, and Qt's own
// generic theme serves, as it does wherever no desktop is named.
void QtHost::prepareQt(bool platformThemeNamed) {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    if (!sessionBusToFind())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    // The game's own style unless the player names one: Qt takes -style over this variable, and a
    // variable the player set is left alone, so the player's choice wins. The toolkit then keeps
    // the style Qt made.
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"))
        qputenv("QT_STYLE_OVERRIDE", "Fusion");
    detail::leaveStyleToQt();
    if (!platformThemeNamed) {
        qunsetenv("QT_QPA_PLATFORMTHEME");
        QGuiApplication::setDesktopSettingsAware(false);
    }
}

QtHost::QtHost(RealClock::AlarmOpener openAlarm) : clock_(openAlarm) {}

void QtHost::beep() { QApplication::beep(); }

std::string QtHost::programFolder() const { return programFolderOf("/proc/self/exe"); }

void QtHost::report(const std::string& message) {
    detail::writeLine("Mimzel: " + message);
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        failureDialog(message)->exec();
}

std::unique_ptr<QMessageBox> QtHost::failureDialog(const std::string& message) {
    auto dialog =
        std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Mimzel"),
                                      breakableAnywhereTooLong(QString::fromStdString(message)), QMessageBox::Ok);
    // The message's text can be selected and copied; what is copied is the message as it is, so
    // that a path pasted elsewhere names the file.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, dialog.get(), [clipboard] {
        const QString copied = clipboard->text();
        if (copied.contains(kZeroWidthSpace))
            clipboard->setText(QString(copied).remove(kZeroWidthSpace));
    });
    return dialog;
}

void QtHost::quit(int status) { QCoreApplication::exit(status); }

} // namespace tk
