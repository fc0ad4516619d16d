// The command line of a program: what is Qt's and what is the game's, the help, and the answers
// and refusals given before the game starts.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tk {
struct About;
}

namespace tk::detail {

// The command line split between Qt and the game.
struct CommandLine {
    std::vector<std::string> own; // the game's arguments, in order
    // What the game needs to know of Qt's options: the last value of each, as Qt keeps it.
    std::optional<std::string> platform;
    std::optional<std::string> display;
    std::optional<std::string> pluginFolder;
    bool platformTheme = false; // -platformtheme names the platform theme
    std::string valueMissing;   // a Qt option that ends the line without the value it takes
    std::string valueEmpty;     // the first Qt option given an empty value, as typed
    // Each Qt option that names a file Qt reads, as typed, and the file's path.
    std::vector<std::pair<std::string, std::string>> files;
    // The windows' icon (-qwindowicon, or the X11 platform's -icon) as typed, and its path; and
    // where on the line the icon options and their values are, which are not Qt's to read.
    std::optional<std::pair<std::string, std::string>> windowIcon;
    std::vector<int> iconArguments;
};

CommandLine readCommandLine(int argc, char** argv);

// The status to end with before the game starts (after --help, --version or a refusal), or
// nothing if it should start. A Qt option with an empty value is refused, and so is a file a Qt
// option names that is not a regular file the program can read: Qt would read a device or a FIFO
// until it ends, which may be never.
std::optional<int> answerCommandLine(const CommandLine& line, const About& about);

} // namespace tk::detail
