// Running an edition as a real program: the command line, the platform Qt is to open, the
// application, its Qt host, and the event loop.
#include "Program.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "Host.h"
#include "Paths.h"
#include "QtHost.h"

namespace tk {

namespace {

// ---- What the player typed, as a message shows it

// About sixty characters of an argument are enough to recognise it; the rest would only push the
// message off the screen.
constexpr std::size_t kShownBytes = 60;

// Text from the command line or the environment as a message shows it: as readablePath shows a
// path (a byte that is not UTF-8 as \xE9, every control character escaped the same way, so
// nothing the player typed starts a new line or speaks to the terminal), cut after kShownBytes;
// `cut` says whether it was.
std::string readableText(const std::string& bytes, bool* cut = nullptr) {
    return readablePath(bytes, kShownBytes, cut);
}

// An argument in quotes, with its length where it had to be cut.
std::string quoted(const std::string& bytes) {
    bool cut = false;
    const std::string shown = "'" + readableText(bytes, &cut) + "'";
    return cut ? shown + " of " + std::to_string(bytes.size()) + " bytes" : shown;
}

// ---- Qt's own options

// Qt 6.4's standard options as QCoreApplication, QGuiApplication, QApplication and the X11
// platform take them on Linux, with one dash or two, anywhere on the line. Qt removes each with
// its value before the game sees the rest. The X11 platform's own (-display to -nograb) stay on
// the line, unused, when another platform runs.
struct QtOption {
    std::string_view name;
    std::string_view value; // what it takes, in the help's words; empty for a switch
    bool joined;            // it also takes its value as -name=VALUE
    bool inHelp;            // the help names it
};

constexpr QtOption kQtOptions[] = {
    {"platform", "NAME", false, true},
    {"platformpluginpath", "FOLDER", false, false},
    {"platformtheme", "NAME", false, true},
    {"plugin", "NAME", false, true},
    {"qwindowgeometry", "GEOMETRY", false, true},
    {"qwindowtitle", "TITLE", false, true},
    {"qwindowicon", "ICON", false, true},
    {"reverse", "", false, true},
    {"session", "ID", false, true},
    {"style", "NAME", true, true},
    {"stylesheet", "FILE", true, true},
    {"widgetcount", "", false, true},
    {"testability", "", false, false},
    {"qmljsdebugger", "SETTINGS", true, false},
    {"qdevel", "", false, false}, // taken and ignored since long ago
    {"qdebug", "", false, false},
    {"display", "DISPLAY", false, true},
    {"geometry", "GEOMETRY", false, true},
    {"title", "TITLE", false, false},
    {"icon", "ICON", false, false},
    {"name", "NAME", false, false},
    {"visual", "ID", false, false},
    {"dograb", "", false, false},
    {"nograb", "", false, false},
};

// The command line split between Qt and the game.
struct CommandLine {
    std::vector<std::string> own; // the game's arguments, in order
    // What the game needs to know of Qt's options: the last value of each, as Qt keeps it.
    std::optional<std::string> platform;
    std::optional<std::string> display;
    std::optional<std::string> pluginFolder;
    std::string valueMissing; // a Qt option that ends the line without the value it takes
};

CommandLine readCommandLine(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const QtOption* option = nullptr;
        std::optional<std::string> value;
        if (argument.size() > 1 && argument[0] == '-') {
            std::string_view name(argument);
            name.remove_prefix(name.rfind("--", 0) == 0 ? 2 : 1);
            for (const QtOption& candidate : kQtOptions) {
                const std::size_t n = candidate.name.size();
                if (name == candidate.name) {
                    option = &candidate;
                } else if (candidate.joined && name.size() > n && name.substr(0, n) == candidate.name &&
                           name[n] == '=') {
                    option = &candidate;
                    value = std::string(name.substr(n + 1));
                }
            }
        }
        if (option == nullptr) {
            line.own.push_back(argument);
            continue;
        }
        if (!option->value.empty() && !value) {
            if (i + 1 == argc) {
                line.valueMissing = argument;
                break;
            }
            value = argv[++i];
        }
        if (option->name == "platform")
            line.platform = value;
        else if (option->name == "display")
            line.display = value;
        else if (option->name == "platformpluginpath")
            line.pluginFolder = value;
    }
    return line;
}

// ---- Answers on standard output

// Prints an answer on standard output: status 0 once it is written, 1 with a line on stderr when
// it cannot be (a full disk, a closed stdout), so a script never takes a lost answer for one given.
int answer(const About& about, const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return 0;
    const int error = errno != 0 ? errno : EIO;
    std::fprintf(stderr, "%s: cannot write to standard output (%s)\n", about.name.c_str(), std::strerror(error));
    return 1;
}

// TEXT in lines of at most WIDTH characters, broken at spaces.
std::string wrapped(const std::string& text, std::size_t width) {
    std::string out, line, word;
    std::size_t lineLength = 0, wordLength = 0;
    const auto endWord = [&] {
        if (word.empty())
            return;
        if (lineLength > 0 && lineLength + 1 + wordLength > width) {
            out += line + "\n";
            line.clear();
            lineLength = 0;
        }
        if (lineLength > 0) {
            line += ' ';
            ++lineLength;
        }
        line += word;
        lineLength += wordLength;
        word.clear();
        wordLength = 0;
    };
    for (const char c : text) {
        if (c == ' ') {
            endWord();
            continue;
        }
        word += c;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // a character's first byte
            ++wordLength;
    }
    endWord();
    return line.empty() ? out : out + line + "\n";
}

std::string helpText(const About& about) {
    std::string qtOptions;
    for (const QtOption& option : kQtOptions) {
        if (!option.inHelp)
            continue;
        qtOptions += qtOptions.empty() ? "" : ", ";
        qtOptions += "-" + std::string(option.name) + (option.value.empty() ? "" : " " + std::string(option.value));
    }
    constexpr std::size_t width = 78;
    return "Usage: " + about.command + " [--help | --version] [Qt's options]\n\n" +
           wrapped(about.name + ", an edition of Mimzel, a small virtual pet with a Russian interface. " +
                       about.description,
                   width) +
           "\n" +
           wrapped("The game reads only its own pictures and saves nothing. It needs a graphical desktop. It "
                   "places its windows itself, so it opens them on X11 wherever an X server answers (DISPLAY; "
                   "in a Wayland session that is XWayland's), and on Wayland (WAYLAND_DISPLAY), where the "
                   "compositor places them, only where no X server does. QT_QPA_PLATFORM or -platform "
                   "chooses otherwise.",
                   width) +
           "\n"
           "  --help     show this help and exit\n"
           "  --version  show the version and exit\n"
           "\n" +
           wrapped("Qt's standard options are taken as any Qt program takes them: " + qtOptions + ", ...", width);
}

// The status to end with before the game starts, or nothing if it should start.
std::optional<int> answerCommandLine(const CommandLine& line, const About& about) {
    if (!line.valueMissing.empty()) {
        std::fprintf(stderr, "%s: Qt's option %s needs a value (try '%s --help')\n", about.name.c_str(),
                     quoted(line.valueMissing).c_str(), about.command.c_str());
        return 2;
    }
    if (line.own.empty())
        return std::nullopt;
    if (line.own.size() == 1 && line.own[0] == "--help")
        return answer(about, helpText(about));
    if (line.own.size() == 1 && line.own[0] == "--version")
        return answer(about, about.name + " " + about.version + "\n");
    // The first argument that is not an answer of its own; with two answers asked, the second.
    const auto isAnswer = [](const std::string& argument) { return argument == "--help" || argument == "--version"; };
    auto unexpected = std::find_if_not(line.own.begin(), line.own.end(), isAnswer);
    if (unexpected == line.own.end())
        unexpected = line.own.begin() + 1;
    std::fprintf(stderr, "%s: unexpected argument %s (try '%s --help')\n", about.name.c_str(),
                 quoted(*unexpected).c_str(), about.command.c_str());
    return 2;
}

// ---- The platform

bool isX11(const std::string& platform) { return platform == "xcb"; }
bool isWayland(const std::string& platform) { return platform.rfind("wayland", 0) == 0; }

// The X server Qt's X11 platform would use: -display's, else DISPLAY's. An answering server's
// connection stays open until Qt has its own: an X server resets when its last client leaves, and
// turns away a client that connects during the reset.
struct XServer {
    std::string where; // "DISPLAY=:0" or "-display :0"; empty where neither names a server
    xcb_connection_t* connection = nullptr;
    bool answers = false;
};

XServer findXServer(const CommandLine& line) {
    XServer x;
    std::string name;
    const char* display = std::getenv("DISPLAY");
    if (line.display) {
        name = *line.display;
        x.where = "-display " + readableText(name);
    } else if (display != nullptr && *display != '\0') {
        name = display;
        x.where = "DISPLAY=" + readableText(name);
    }
    if (name.empty())
        return x;
    x.connection = xcb_connect(name.c_str(), nullptr);
    x.answers = xcb_connection_has_error(x.connection) == 0;
    if (!x.answers) {
        xcb_disconnect(x.connection);
        x.connection = nullptr;
    }
    return x;
}

// The Wayland compositor Qt's Wayland platform would use, found as every Wayland client finds
// it: WAYLAND_DISPLAY, else "wayland-0", a socket in XDG_RUNTIME_DIR unless it is a full path.
struct WaylandCompositor {
    std::string where; // "WAYLAND_DISPLAY=wayland-1", or "wayland-0" where the variable is not set
    bool named = false;
    bool answers = false;
};

WaylandCompositor findWaylandCompositor() {
    WaylandCompositor wayland;
    const char* variable = std::getenv("WAYLAND_DISPLAY");
    wayland.named = variable != nullptr && *variable != '\0';
    const std::string name = wayland.named ? variable : "wayland-0";
    wayland.where = wayland.named ? "WAYLAND_DISPLAY=" + readableText(name) : name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = name;
    if (name.front() != '/') {
        if (runtime == nullptr || *runtime == '\0') {
            wayland.where += " (XDG_RUNTIME_DIR is not set)";
            return wayland;
        }
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return wayland;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return wayland;
    wayland.answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return wayland;
}

// What the program knows of the platform before Qt opens it.
struct Start {
    const About* about = nullptr;
    CommandLine line;
    std::string chosenBy;               // "QT_QPA_PLATFORM" or "-platform"; empty where the game chose
    std::vector<std::string> platforms; // in the order they are tried, lower case, without settings
    std::optional<XServer> x;           // looked for where a platform to try is X11
    std::optional<WaylandCompositor> wayland;
};

// The platform names of a list as Qt reads it: "xcb;wayland:setting" is xcb, then wayland.
std::vector<std::string> platformNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t begin = 0;
    while (begin <= list.size()) {
        const std::size_t end = std::min(list.find(';', begin), list.size());
        std::string name = list.substr(begin, std::min(list.find(':', begin), end) - begin);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!name.empty())
            names.push_back(name);
        begin = end + 1;
    }
    return names;
}

Start startFrom(const CommandLine& line, const About& about) {
    Start start;
    start.about = &about;
    start.line = line;
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    if (line.platform) {
        start.chosenBy = "-platform";
        start.platforms = platformNames(*line.platform);
    } else if (variable != nullptr && *variable != '\0') {
        start.chosenBy = "QT_QPA_PLATFORM";
        start.platforms = platformNames(variable);
    } else {
        start.platforms = {"xcb", "wayland"};
    }
    for (const std::string& platform : start.platforms) {
        if (isX11(platform) && !start.x)
            start.x = findXServer(line);
        if (isWayland(platform) && !start.wayland)
            start.wayland = findWaylandCompositor();
    }
    return start;
}

// Whether Qt may open PLATFORM: X11 and Wayland only where their display answers; any other is
// Qt's to judge.
bool mayOpen(const Start& start, const std::string& platform) {
    if (isX11(platform))
        return start.x->answers;
    if (isWayland(platform))
        return start.wayland->answers;
    return true;
}

// The platforms to try whose display answers, in their order; empty where none may open.
std::string chosenPlatforms(const Start& start) {
    std::string list;
    for (const std::string& platform : start.platforms)
        if (mayOpen(start, platform))
            list += (list.empty() ? "" : ";") + platform;
    return list;
}

// Why PLATFORM gave no window. Before Qt is asked (qtHas null) it is the display's answer; after
// Qt refused, also whether Qt has the platform at all.
std::string whyNot(const Start& start, const std::string& platform, const std::vector<std::string>* qtHas) {
    const bool has = qtHas == nullptr || std::find(qtHas->begin(), qtHas->end(), platform) != qtHas->end();
    if (isX11(platform)) {
        const XServer& x = *start.x;
        if (x.where.empty())
            return "DISPLAY is not set";
        if (!x.answers)
            return "no X server answers at " + x.where;
        return "an X server answers at " + x.where +
               (has ? ", but Qt could not open it" : ", but Qt's X11 plugin is missing (Debian's libqt6gui6)");
    }
    if (isWayland(platform)) {
        const WaylandCompositor& wayland = *start.wayland;
        if (!wayland.named && !wayland.answers)
            return "WAYLAND_DISPLAY is not set";
        if (!wayland.answers)
            return "no Wayland compositor answers at " + wayland.where;
        return "a Wayland compositor answers at " + wayland.where +
               (has ? ", but Qt could not open it" : ", but Qt's Wayland plugin is missing (Debian's qt6-wayland)");
    }
    if (!has) {
        std::string list;
        for (const std::string& name : *qtHas)
            list += (list.empty() ? "" : ", ") + name;
        return "Qt has no platform " + quoted(platform) + " (it has " + list + ")";
    }
    return "Qt's platform " + quoted(platform) + " could not start";
}

// The one line of a start that opens no window: what was tried, and what each attempt lacked.
std::string noWindowLine(const Start& start, const std::vector<std::string>* qtHas) {
    std::vector<std::string> reasons;
    for (const std::string& platform : start.platforms) {
        const std::string reason = whyNot(start, platform, qtHas);
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(reason);
    }
    std::string line = start.about->name + ": ";
    line += start.chosenBy.empty() ? "needs a graphical desktop, and none could be opened: "
                                   : "cannot open its windows on the platform " + start.chosenBy + " names: ";
    for (std::size_t i = 0; i < reasons.size(); ++i)
        line += (i > 0 ? "; " : "") + reasons[i];
    return line;
}

// The platforms Qt has: the keys of the platform plugins in the folders Qt looks in, read from
// the plugins' metadata as Qt reads it, without loading them.
std::vector<std::string> platformsQtHas(const Start& start) {
    QStringList folders;
    if (start.line.pluginFolder)
        folders << QString::fromLocal8Bit(*start.line.pluginFolder);
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    for (const QString& folder : QCoreApplication::libraryPaths())
        folders << folder + QStringLiteral("/platforms");
    std::set<std::string> keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            const QJsonObject data = QPluginLoader(dir.filePath(file)).metaData();
            if (!data.value(QLatin1String("IID"))
                     .toString()
                     .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
                continue;
            for (const QJsonValue key : data.value(QLatin1String("MetaData")).toObject().value("Keys").toArray())
                keys.insert(key.toString().toLower().toStdString());
        }
    }
    return {keys.begin(), keys.end()};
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
const Start* starting = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::vector<std::string> qtHas = platformsQtHas(*starting);
        std::fprintf(stderr, "%s\n", noWindowLine(*starting, &qtHas).c_str());
        std::fflush(stdout);
        ::_exit(1); // Qt would abort: nothing was made that needs undoing
    }
    heldMessages->push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

int runProgram(int argc, char** argv, const About& about, const std::function<std::unique_ptr<Program>(Host&)>& make) {
    const CommandLine line = readCommandLine(argc, argv);
    if (const auto status = answerCommandLine(line, about))
        return *status;
    const Start start = startFrom(line, about);
    const std::string openable = chosenPlatforms(start);
    if (openable.empty()) {
        std::fprintf(stderr, "%s\n", noWindowLine(start, nullptr).c_str());
        return 1;
    }
    // The game names the platforms only where the player named none.
    std::string platforms = start.chosenBy.empty() ? openable : "";

    // Qt's command line: the player's, after the game's choice of platform where the player made
    // none. Qt keeps pointers into it for the application's life.
    static char platformOption[] = "-platform";
    std::vector<char*> qtArguments{argv[0]};
    if (!platforms.empty())
        qtArguments.insert(qtArguments.end(), {platformOption, platforms.data()});
    qtArguments.insert(qtArguments.end(), argv + 1, argv + argc);
    int qtCount = static_cast<int>(qtArguments.size());
    qtArguments.push_back(nullptr);

    std::vector<HeldMessage> held;
    heldMessages = &held;
    starting = &start;
    QtHost::prepareQt();
    const QtMessageHandler passOn = qInstallMessageHandler(holdMessage);
    QApplication app(qtCount, qtArguments.data());
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : held)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
    heldMessages = nullptr;
    starting = nullptr;
    if (start.x && start.x->connection != nullptr)
        xcb_disconnect(start.x->connection); // Qt holds its own now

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
