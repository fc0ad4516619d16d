// Running an edition as a real program on Qt's timers and screen.
#pragma once

#include <functional>
#include <memory>

namespace tk {

class Host;

// What a program does once its host exists: build its main window and show it.
class Program {
public:
    virtual ~Program() = default;
    virtual void start() = 0;
};

// Makes the application and its host, builds the program and runs it until it ends; returns the
// exit status (0 after the Exit button or the frame's close, non-zero after a failure).
int runProgram(int argc, char** argv, const std::function<std::unique_ptr<Program>(Host&)>& make);

} // namespace tk
