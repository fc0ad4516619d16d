// One run of the game on a host: its windows, the running of its event handlers, its end, and
// the pictures it has shown. Each program makes one on its QtHost, each test fixture on its
// TestHost, so every run starts with nothing kept.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Picture.h"

namespace tk {

class Host;
class Window;

namespace detail {
class Cache;
}

class Run {
public:
    // The host serves the run, and outlives it; one run to a host, which takes the faults of
    // the host's clock.
    explicit Run(Host& host);
    ~Run();
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Host& host() const { return host_; }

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

    // The picture of a .bmp or .ico file, as loadPicture() reads it; a file this run has shown
    // before and that is unchanged since is not read again (PictureCache.cpp).
    Picture picture(const std::string& fullPath);

protected:
    // The pictures kept, for what looks inside the run (the tests, the benchmarks) by a class of
    // its own derived from this one. The game has no use for it.
    detail::Cache& pictureCache() const { return *pictures_; }

private:
    friend class Window; // windows tell their run they exist, so that its end closes them all
    void registerWindow(Window* window);
    void unregisterWindow(Window* window);
    void closeAllWindows();

    Host& host_;
    std::unique_ptr<detail::Cache> pictures_;
    std::vector<Window*> windows_;
    bool ended_ = false;
    int exitStatus_ = 0;
};

} // namespace tk
