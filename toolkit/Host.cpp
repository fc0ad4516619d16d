// The parts of the host that do not depend on which clock or screen it has.
#include "Host.h"

#include <algorithm>

#include "Window.h"

namespace tk {

float RandomFraction::next() {
    // xorshift32: cheap, fixed, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits make an exact float below 1.
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
}

void Host::handle(const std::function<void()>& handler) {
    if (ended_ || !handler)
        return;
    struct Handling {
        Clock& clock;
        explicit Handling(Clock& c) : clock(c) { clock.handlerBegins(); }
        ~Handling() { clock.handlerEnds(); }
    } handling{clock()};
    try {
        handler();
    } catch (const Failure& failure) {
        fail(failure.what());
    }
}

void Host::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = 0;
    clock().stopAll();
    closeAllWindows();
    quit(0);
}

void Host::fail(const std::string& message) {
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = 1;
    clock().stopAll();
    report(message);
    closeAllWindows();
    quit(1);
}

} // namespace tk

namespace tk {

void Host::registerWindow(Window* window) { windows_.push_back(window); }

void Host::unregisterWindow(Window* window) { std::erase(windows_, window); }

void Host::closeAllWindows() {
    for (Window* window : windows_)
        window->hide();
}

} // namespace tk
