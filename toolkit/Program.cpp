// Running an edition as a real program: the command line, the application, its Qt host, and the
// event loop.
#include "Program.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "QtHost.h"

namespace tk {

namespace {

void printHelp(const About& about) {
    std::printf("Usage: %s [--help | --version]\n"
                "\n"
                "%s, an edition of Mimzel: a small virtual pet with a Russian interface. An egg\n"
                "hatches, and the pet walks between two fir trees; the buttons put it to sleep,\n"
                "feed it and play with it. The game takes no other arguments, reads only its own\n"
                "pictures and saves nothing. It needs a graphical desktop (DISPLAY or\n"
                "WAYLAND_DISPLAY).\n"
                "\n"
                "  --help     show this help and exit\n"
                "  --version  show the version and exit\n",
                about.command.c_str(), about.name.c_str());
}

// The status to end with before the game starts, or nothing if it should start.
std::optional<int> answerCommandLine(int argc, char** argv, const About& about) {
    if (argc < 2)
        return std::nullopt;
    const std::string argument = argv[1];
    if (argc == 2 && argument == "--help") {
        printHelp(about);
        return 0;
    }
    if (argc == 2 && argument == "--version") {
        std::printf("%s %s\n", about.name.c_str(), about.version.c_str());
        return 0;
    }
    const std::string unexpected = argument == "--help" || argument == "--version" ? argv[2] : argument;
    std::fprintf(stderr, "%s: unexpected argument '%s' (try '%s --help')\n", about.name.c_str(), unexpected.c_str(),
                 about.command.c_str());
    return 2;
}

void sayNoDesktop(const std::string& name) {
    std::fprintf(stderr, "%s: needs a graphical desktop, and none could be opened (DISPLAY or WAYLAND_DISPLAY)\n",
                 name.c_str());
}

bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Qt picks a platform that draws nowhere only when told to (offscreen for the tests, vnc, ...);
// without that, the program needs a desktop, and with neither variable set there is none.
bool noDesktopToOpen() {
    if (set("DISPLAY") || set("WAYLAND_DISPLAY"))
        return false;
    if (!set("QT_QPA_PLATFORM"))
        return true;
    const std::string platform = std::getenv("QT_QPA_PLATFORM");
    return platform.rfind("xcb", 0) == 0 || platform.rfind("wayland", 0) == 0;
}

// While the application is being made, Qt's talk about its platform plugins is held back: if no
// plugin can open a screen, Qt ends the process with a fatal message (and a dozen lines on
// reinstalling) that this handler turns into the program's one line. Otherwise it is passed on.
struct HeldMessage {
    QtMsgType type;
    const char* file; // Qt's context strings are static
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage>* heldMessages = nullptr;
const std::string* heldName = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        sayNoDesktop(*heldName);
        std::fflush(stdout);
        ::_exit(1); // Qt would abort: nothing was made that needs undoing
    }
    heldMessages->push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

int runProgram(int argc, char** argv, const About& about, const std::function<std::unique_ptr<Program>(Host&)>& make) {
    if (const auto status = answerCommandLine(argc, argv, about))
        return *status;
    if (noDesktopToOpen()) {
        sayNoDesktop(about.name);
        return 1;
    }

    std::vector<HeldMessage> held;
    heldMessages = &held;
    heldName = &about.name;
    QtHost::prepareQt();
    const QtMessageHandler passOn = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : held)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
    heldMessages = nullptr;

    QCoreApplication::setApplicationVersion(QString::fromStdString(about.version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(about.desktopId));
    QCoreApplication::setApplicationName(QString::fromStdString(about.desktopId)); // the windows' class on X11

    QtHost host;
    std::unique_ptr<Program> program;
    host.handle([&] {
        program = make(host);
        program->start();
    });
    if (host.ended())
        return host.exitStatus();
    const int status = app.exec();
    return host.ended() ? host.exitStatus() : status;
}

} // namespace tk
