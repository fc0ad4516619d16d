// The choice of platform: which platforms to try, whether their displays answer, and the line
// that says why none opened.
#include "PlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "RunProgram.h"
#include "RuntimeFolder.h"
#include "Stderr.h"
#include "toolkit/Readable.h"
#include "toolkit/Words.h"

namespace tk::detail {

namespace {

// Turns the command line and environment into a Start, asking each kind of display at most once
// whether it answers, then uses that record both to filter the list handed to Qt and to word the
// refusal. mayOpen and whyNot dereference start.x and start.wayland unchecked; this holds because
// startFrom fills the matching one for every X11 or Wayland name it puts in start.platforms. The
// message handler shares heldMessages, passOn and starting, so holdPlatformMessages must come
// before passOnPlatformMessages, and the Start must stay alive between the two.
bool isX11(const std::string& platform) { return platform == "xcb"; }
// A prefix match, so that variants such as "wayland-egl" count as Wayland too.
bool isWayland(const std::string& platform) { return platform.rfind("wayland", 0) == 0; }

WaylandCompositor findWaylandCompositor() {
    WaylandCompositor wayland;
    const char* variable = std::getenv("WAYLAND_DISPLAY");
    // A variable set to nothing counts as not set, which also keeps name from being empty where
    // front() reads it below.
    wayland.named = variable != nullptr && *variable != '\0';
    const std::string name = wayland.named ? variable : "wayland-0";
    wayland.where = wayland.named ? "WAYLAND_DISPLAY=" + readableText(name) : name;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = name;
    if (name.front() != '/') {
        if (runtime == nullptr || *runtime == '\0') {
            wayland.where += " " + translated("Platform", "(XDG_RUNTIME_DIR is not set)");
            // answers is still false here, as on each early return below, so the platform counts
            // as one that cannot open.
            return wayland;
        }
        path = std::string(runtime) + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, so a path exactly as long as the array is
    // already too long.
    if (path.size() >= sizeof(address.sun_path))
        return wayland;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return wayland;
    // Only the connection is tried and nothing is sent: a socket file left behind with no process
    // listening refuses it.
    wayland.answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return wayland;
}

// The platform names of a list as Qt reads it: "xcb;wayland:setting" is xcb, then wayland.
std::vector<std::string> platformNames(const std::string& list) {
    std::vector<std::string> names;
    std::size_t begin = 0;
    // begin may equal the size after a trailing ';', which yields an empty name that is dropped.
    // For "xcb;wayland:setting" (19 characters) end is 3, then 19, and begin goes 0, 4, 20, which
    // ends the loop.
    while (begin <= list.size()) {
        const std::size_t end = std::min(list.find(';', begin), list.size());
        // The name stops at the first ':' only if that comes before the entry's end: for "xcb" the
        // colon found is at 11, in the next entry, so the end at 3 wins.
        std::string name = list.substr(begin, std::min(list.find(':', begin), end) - begin);
        // The parameter is unsigned char because tolower is undefined for negative values other
        // than EOF, which a plain char may hold.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (!name.empty())
            names.push_back(name);
        begin = end + 1;
    }
    return names;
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

// Why PLATFORM gave no window. Before Qt is asked (qtHas null) it is the display's answer; after
// Qt refused, also whether Qt has the platform at all.
std::string whyNot(const Start& start, const std::string& platform, const std::vector<std::string>* qtHas) {
    // With qtHas null the platform counts as present, so the branch below that walks *qtHas is
    // reached only with a real list.
    const bool has = qtHas == nullptr || std::find(qtHas->begin(), qtHas->end(), platform) != qtHas->end();
    if (isX11(platform)) {
        const XServer& x = *start.x;
        if (x.where.empty())
            return translated("Platform", "DISPLAY is not set");
        if (!x.answers)
            return filledIn(translated("Platform", "no X server answers at %1"), {x.where});
        return filledIn(
            has ? translated("Platform", "an X server answers at %1, but Qt could not open it")
                : translated("Platform",
                             "an X server answers at %1, but Qt's X11 plugin is missing (Debian's libqt6gui6)"),
            {x.where});
    }
    if (isWayland(platform)) {
        const WaylandCompositor& wayland = *start.wayland;
        // A compositor can answer at the default "wayland-0" with the variable unset; then the
        // messages further down apply, not this one.
        if (!wayland.named && !wayland.answers)
            return translated("Platform", "WAYLAND_DISPLAY is not set");
        if (!wayland.answers)
            return filledIn(translated("Platform", "no Wayland compositor answers at %1"), {wayland.where});
        return filledIn(has ? translated("Platform", "a Wayland compositor answers at %1, but Qt could not open it")
                            : translated("Platform", "a Wayland compositor answers at %1, but Qt's Wayland plugin is "
                                                     "missing (Debian's qt6-wayland)"),
                        {wayland.where});
    }
    if (!has) {
        std::string list;
        for (const std::string& name : *qtHas)
            list += (list.empty() ? "" : ", ") + name;
        return filledIn(translated("Platform", "Qt has no platform %1 (it has %2)"), {quoted(platform), list});
    }
    return filledIn(translated("Platform", "Qt's platform %1 could not start"), {quoted(platform)});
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
    // The set drops a key found in several folders and sorts the rest, so the list in the refusal
    // has a stable order.
    std::set<std::string> keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            // A file that is no Qt plugin gives empty metadata, fails the IID test and is passed
            // over.
            const QJsonObject data = QPluginLoader(dir.filePath(file)).metaData();
            if (!data.value(QLatin1String("IID"))
                     .toString()
                     .startsWith(QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface")))
                continue;
            // Keys are lowered because they are compared with names platformNames has already
            // lowered.
            for (const QJsonValue key : data.value(QLatin1String("MetaData")).toObject().value("Keys").toArray())
                keys.insert(key.toString().toLower().toStdString());
        }
    }
    return {keys.begin(), keys.end()};
}

// The messages held while the application is made, and the start they are about.
struct HeldMessage {
    QtMsgType type;
    const char* file; // Qt's context strings are static
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler passOn = nullptr;
// Not owned; set only between holdPlatformMessages and passOnPlatformMessages, the span in which
// holdMessage may run.
const Start* starting = nullptr;

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::vector<std::string> qtHas = platformsQtHas(*starting);
        writeLine(noWindowLine(*starting, &qtHas));
        // _exit does not flush stdio's buffers, so anything still waiting for stdout would be lost
        // without this.
        std::fflush(stdout);
        removeRuntimeFolder();
        ::_exit(1); // Qt would abort: of what was made, only the runtime folder needed undoing
    }
    heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

Start startFrom(const CommandLine& line, const About& about) {
    Start start;
    // Only the address is kept, so about must outlive the Start; the command line is copied.
    start.about = &about;
    start.line = line;
    const char* variable = std::getenv("QT_QPA_PLATFORM");
    // The option wins over the variable, and only when neither is given does the program's own
    // order, X11 before Wayland, apply.
    if (line.platform) {
        start.chosenBy = "-platform";
        start.platforms = platformNames(*line.platform);
    } else if (variable != nullptr && *variable != '\0') {
        start.chosenBy = "QT_QPA_PLATFORM";
        start.platforms = platformNames(variable);
    } else {
        start.platforms = {"xcb", "wayland"};
    }
    // The optionals double as "already looked for" marks: "wayland;wayland-egl" connects to the
    // compositor once.
    for (const std::string& platform : start.platforms) {
        if (isX11(platform) && !start.x)
            start.x = findXServer(line.display);
        if (isWayland(platform) && !start.wayland)
            start.wayland = findWaylandCompositor();
    }
    return start;
}

// With platforms xcb and wayland and only the compositor answering, the result is "wayland"; the
// separator depends on what was already added, so a skipped first entry leaves no leading ';'.
std::string chosenPlatforms(const Start& start) {
    std::string list;
    for (const std::string& platform : start.platforms)
        if (mayOpen(start, platform))
            list += (list.empty() ? "" : ";") + platform;
    return list;
}

std::string noWindowLine(const Start& start, const std::vector<std::string>* qtHas) {
    std::vector<std::string> reasons;
    // Platforms sharing a display often share a reason: "wayland;wayland-egl" without a compositor
    // gives it once. The linear search keeps the reasons in the order tried.
    for (const std::string& platform : start.platforms) {
        const std::string reason = whyNot(start, platform, qtHas);
        if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end())
            reasons.push_back(reason);
    }
    std::string all;
    for (std::size_t i = 0; i < reasons.size(); ++i)
        all += (i > 0 ? "; " : "") + reasons[i];
    if (start.chosenBy.empty())
        return filledIn(translated("Platform", "%1: needs a graphical desktop, and none could be opened: %2"),
                        {start.about->name, all});
    return filledIn(translated("Platform", "%1: cannot open its windows on the platform %2 names: %3"),
                    {start.about->name, start.chosenBy, all});
}

void holdPlatformMessages(const Start& start) {
    heldMessages.clear();
    starting = &start;
    passOn = qInstallMessageHandler(holdMessage);
}

void passOnPlatformMessages() {
    // The earlier handler must be back before the replay: otherwise qt_message_output would call
    // holdMessage, which would append to heldMessages while the loop walks it.
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : heldMessages)
        qt_message_output(message.type,
                          QMessageLogContext(message.file, message.line, message.function, message.category),
                          message.text);
    heldMessages.clear();
    starting = nullptr;
}

} // namespace tk::detail
