// One run of the game: its handlers, its end, its windows and its pictures.
#include "Run.h"

#include <algorithm>

#include "Host.h"
#include "PictureCache.h"
#include "Window.h"

namespace tk {

Run::Run(Host& host) : host_(host), pictures_(std::make_unique<detail::Cache>()) {
    // A clock that can no longer keep time ends the run, as any failure does.
    host_.clock().onFault = [this](const std::string& message) { fail(message); };
}

Run::~Run() { host_.clock().onFault = nullptr; }

void Run::handle(const std::function<void()>& handler) {
    if (ended_ || !handler)
        return;
    struct Handling {
        Clock& clock;
        explicit Handling(Clock& c) : clock(c) { clock.handlerBegins(); }
        ~Handling() { clock.handlerEnds(); }
    } handling{host_.clock()};
    try {
        handler();
    } catch (const Failure& failure) {
        fail(failure.what());
    }
}

void Run::endProgram() {
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = 0;
    host_.clock().stopAll();
    closeAllWindows();
    host_.quit(0);
}

void Run::fail(const std::string& message) {
    if (ended_)
        return;
    ended_ = true;
    exitStatus_ = 1;
    host_.clock().stopAll();
    host_.report(message);
    closeAllWindows();
    host_.quit(1);
}

Picture Run::picture(const std::string& fullPath) { return pictures_->picture(fullPath); }

void Run::registerWindow(Window* window) { windows_.push_back(window); }

void Run::unregisterWindow(Window* window) { std::erase(windows_, window); }

void Run::closeAllWindows() {
    for (Window* window : windows_)
        window->hide();
}

} // namespace tk
