// What a program of the game is, as its start and whatever looks at it from outside see it.
#pragma once

namespace tk {

class Window;

// What a program does once its run exists: build its main window and show it.
class Program {
public:
    virtual ~Program() = default;
    virtual void start() = 0;
    // The window it shows first, as whatever looks at a program from outside sees it: the tests,
    // and the tools that print or grab its windows.
    virtual const Window& mainWindow() const = 0;
};

} // namespace tk
