// Running an edition as a real program on Qt's timers and screen.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tk {

class Host;

// What a program does once its host exists: build its main window and show it.
class Program {
public:
    virtual ~Program() = default;
    virtual void start() = 0;
};

// What a program says about itself on --help and --version.
struct About {
    std::string name;    // the edition, "Mimzel10"
    std::string command; // the command that starts it, "mimzel10"
    std::string version; // the game's version, "1.0.0"
    // The name a desktop knows the game by: its desktop entry, its metainfo and its icons.
    std::string desktopId;
};

// Makes the application and its host, builds the program and runs it until it ends; returns the
// exit status (0 after the Exit button or the frame's close, non-zero after a failure).
// Before any of that: --help and --version print and return 0, any other argument is an error
// (status 2), and with no graphical desktop to open the program says so and returns 1.
int runProgram(int argc, char** argv, const About& about, const std::function<std::unique_ptr<Program>(Host&)>& make);

} // namespace tk
