// The command line: Qt's options told from the game's, the help and its wrapping, and the answers
// to --help and --version.
#include "CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RunProgram.h"
#include "Stderr.h"
#include "toolkit/Readable.h"
#include "toolkit/Words.h"

namespace tk::detail {

namespace {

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
    bool file = false;      // its value is a file Qt reads
    bool icon = false;      // its value is the windows' icon, which the game reads instead of Qt
};

constexpr QtOption kQtOptions[] = {
    {"platform", "NAME", false, true},
    {"platformpluginpath", "FOLDER", false, false},
    {"platformtheme", "NAME", false, true},
    {"plugin", "NAME", false, true},
    {"qwindowgeometry", "GEOMETRY", false, true},
    {"qwindowtitle", "TITLE", false, true},
    {"qwindowicon", "ICON", false, true, true, true},
    {"reverse", "", false, true},
    {"session", "ID", false, true},
    {"style", "NAME", true, true},
    {"stylesheet", "FILE", true, true, true},
    {"widgetcount", "", false, true},
    {"testability", "", false, false},
    {"qmljsdebugger", "SETTINGS", true, false},
    {"qdevel", "", false, false}, // taken and ignored since long ago
    {"qdebug", "", false, false},
    {"display", "DISPLAY", false, true},
    {"geometry", "GEOMETRY", false, true},
    {"title", "TITLE", false, false},
    {"icon", "ICON", false, false, true, true}, // the X11 platform's -qwindowicon
    {"name", "NAME", false, false},
    {"visual", "ID", false, false},
    {"dograb", "", false, false},
    {"nograb", "", false, false},
};

// ---- Answers on standard output

// Prints an answer on standard output: status 0 once it is written, 1 with a line on stderr when
// it cannot be (a full disk, a closed stdout), so a script never takes a lost answer for one given.
int answer(const About& about, const std::string& text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0)
        return 0;
    const int error = errno != 0 ? errno : EIO;
    writeLine(filledIn(translated("CommandLine", "%1: cannot write to standard output (%2)"),
                       {about.name, std::strerror(error)}));
    return 1;
}

// Refuses the command line with one line on stderr: status 2.
int refuse(const std::string& line) {
    writeLine(line);
    return 2;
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
    return filledIn(translated("Help", "Usage: %1 [--help | --version] [Qt's options]"), {about.command}) + "\n\n" +
           wrapped(
               filledIn(translated("Help", "%1, an edition of Mimzel, a small virtual pet with a Russian interface."),
                        {about.name}) +
                   " " + translatedText("Help", about.description),
               width) +
           "\n" +
           wrapped(translated("Help", "How to play, where the edition has these: feed the pet when it begs, since it "
                                      "does nothing else until it is fed. The arrow keys turn the pet while no button "
                                      "has the keyboard focus, as during and after the game of falling objects; Tab "
                                      "gives the buttons the focus. A click on a dead pet brings it back to life. The "
                                      "three small pets at the right are its lives: a click on one starts it again "
                                      "from the egg."),
                   width) +
           "\n" +
           wrapped(translated("Help", "The game reads only its own pictures and saves nothing. It needs a graphical "
                                      "desktop. It places its windows itself, so it opens them on X11 wherever an X "
                                      "server answers (DISPLAY; in a Wayland session that is XWayland's), and on "
                                      "Wayland (WAYLAND_DISPLAY), where the compositor places them, only where no X "
                                      "server does. QT_QPA_PLATFORM or -platform chooses otherwise."),
                   width) +
           "\n" + "  --help     " + translated("Help", "show this help and exit") + "\n" + "  --version  " +
           translated("Help", "show the version and exit") + "\n\n" +
           wrapped(filledIn(translated("Help", "Qt's standard options are taken as any Qt program takes them: %1, ..."),
                            {qtOptions}),
                   width);
}

// Why PATH is no file Qt may read, or nothing where it is a regular file the program can read.
// It is opened as Qt will open it, but without waiting: a FIFO with no writer opens at once.
std::optional<std::string> notAFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return filledIn(translated("CommandLine", "which cannot be read (%1)"), {std::strerror(errno)});
    struct stat file {};
    const bool known = ::fstat(fd, &file) == 0;
    const int error = errno;
    ::close(fd);
    if (!known)
        return filledIn(translated("CommandLine", "which cannot be read (%1)"), {std::strerror(error)});
    if (S_ISREG(file.st_mode))
        return std::nullopt;
    if (S_ISDIR(file.st_mode))
        return translated("CommandLine", "which is a folder, not a regular file");
    if (S_ISFIFO(file.st_mode))
        return translated("CommandLine", "which is a FIFO, not a regular file");
    if (S_ISCHR(file.st_mode))
        return translated("CommandLine", "which is a character device, not a regular file");
    if (S_ISBLK(file.st_mode))
        return translated("CommandLine", "which is a block device, not a regular file");
    if (S_ISSOCK(file.st_mode))
        return translated("CommandLine", "which is a socket, not a regular file");
    return translated("CommandLine", "which is not a regular file");
}

} // namespace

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
        // The option as typed, without a value joined to it.
        const std::string typed = value ? argument.substr(0, argument.find('=')) : argument;
        const int at = i;
        if (!option->value.empty() && !value) {
            if (i + 1 == argc) {
                line.valueMissing = argument;
                break;
            }
            value = argv[++i];
        }
        if (option->icon && value) {
            line.windowIcon.emplace(typed, *value); // the last, as Qt takes it
            for (int k = at; k <= i; ++k)
                line.iconArguments.push_back(k);
        }
        if (value && value->empty() && line.valueEmpty.empty())
            line.valueEmpty = typed;
        if (value && option->file)
            line.files.emplace_back(typed, *value);
        if (option->name == "platform")
            line.platform = value;
        else if (option->name == "display")
            line.display = value;
        else if (option->name == "platformpluginpath")
            line.pluginFolder = value;
        else if (option->name == "platformtheme")
            line.platformTheme = true;
    }
    return line;
}

std::optional<int> answerCommandLine(const CommandLine& line, const About& about) {
    if (!line.valueMissing.empty())
        return refuse(filledIn(translated("CommandLine", "%1: Qt's option %2 needs a value (try '%3 --help')"),
                               {about.name, quoted(line.valueMissing), about.command}));
    if (line.own.empty()) {
        // Only for a game about to start: --help and --version do not need Qt's options.
        if (!line.valueEmpty.empty())
            return refuse(filledIn(
                translated("CommandLine", "%1: Qt's option %2 needs a value, not an empty one (try '%3 --help')"),
                {about.name, quoted(line.valueEmpty), about.command}));
        for (const auto& [option, path] : line.files)
            if (const auto why = notAFile(path))
                return refuse(filledIn(translated("CommandLine", "%1: Qt's option %2 names %3, %4"),
                                       {about.name, quoted(option), quoted(path), *why}));
        return std::nullopt;
    }
    if (line.own.size() == 1 && line.own[0] == "--help")
        return answer(about, helpText(about));
    if (line.own.size() == 1 && line.own[0] == "--version")
        return answer(about, about.name + " " + about.version + "\n");
    // The first argument that is not an answer of its own; with two answers asked, the second.
    const auto isAnswer = [](const std::string& argument) { return argument == "--help" || argument == "--version"; };
    auto unexpected = std::find_if_not(line.own.begin(), line.own.end(), isAnswer);
    if (unexpected == line.own.end())
        unexpected = line.own.begin() + 1;
    return refuse(filledIn(translated("CommandLine", "%1: unexpected argument %2 (try '%3 --help')"),
                           {about.name, quoted(*unexpected), about.command}));
}

} // namespace tk::detail
