// The program's side effects behind one seam: clock, beep, random fractions, program folder,
// failure and the end of the program. QtHost serves the programs, TestHost the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Clock.h"
#include "Failure.h"
#include "Paths.h"

namespace tk {

class Window;

// Fractions in [0, 1), the same sequence on every run: the generator starts from a fixed seed and
// is never reseeded, so the n-th fraction of every run is the same.
class RandomFraction {
public:
    float next();

private:
    std::uint32_t state_ = 0x2545F491u;
};

class Host {
public:
    virtual ~Host() = default;

    virtual Clock& clock() = 0;
    virtual void beep() = 0;
    // The full path of the folder holding the running program, with no trailing separator
    // except at the root, as the file system's bytes (not necessarily UTF-8). A Failure where the
    // system cannot say where the program is.
    virtual std::string programFolder() const = 0;

    float randomFraction() { return random_.next(); }

    // Runs one event handler (a tick, a click, a key, a window's Load). A Failure inside it ends
    // the program through fail(); after the end no handler runs any more.
    void handle(const std::function<void()>& handler);

    // Ends the program at once with status 0: every timer stops and every window closes.
    void endProgram();
    // Ends the program with a non-zero status after a message naming the failure. Every timer
    // stops before the message is shown, so nothing fires behind it.
    void fail(const std::string& message);

    bool ended() const { return ended_; }
    int exitStatus() const { return exitStatus_; }

    // Windows tell their host they exist, so that the end of the program closes them all.
    void registerWindow(Window* window);
    void unregisterWindow(Window* window);

protected:
    virtual void report(const std::string& message) = 0;
    virtual void quit(int status) = 0;

private:
    void closeAllWindows();

    RandomFraction random_;
    std::vector<Window*> windows_;
    bool ended_ = false;
    int exitStatus_ = 0;
};

} // namespace tk
