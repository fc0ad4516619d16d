// The start of a program: what only a program's main() calls, before and around the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tk {

class Program;
class Run;

// What a program says about itself on --help and --version.
struct About {
    std::string name;    // the edition, "Mimzel10"
    std::string command; // the command that starts it, "mimzel10"
    std::string version; // the game's version, "1.0.0"
    // The name a desktop knows the game by: its desktop entry, its metainfo and its icons.
    std::string desktopId;
    // What this edition has, one paragraph for --help, unwrapped: the help wraps it.
    std::string description;
};

// Makes the application, its host and the run of the game on it, builds the program and runs it
// until it ends; returns the
// exit status (0 after the Exit button or the frame's close, non-zero after a failure).
// Before any of that: Qt's own options are left to Qt; --help and --version print and return 0
// (1 when standard output cannot be written); any other argument is an error (status 2). The
// platform is the player's (QT_QPA_PLATFORM or -platform) or else X11 where an X server answers,
// since the game places its windows, and Wayland where only a compositor does; where none can
// be opened the program says in one line what it tried and what is missing, and returns 1.
int runProgram(int argc, char** argv, const About& about, const std::function<std::unique_ptr<Program>(Run&)>& make);

} // namespace tk
