// The parts of the host that do not depend on which clock or screen it has.
#include "Host.h"

#include <algorithm>

#include "Window.h"

namespace tk {

std::string readablePath(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](std::size_t i) { return i < bytes.size() && (byteAt(i) & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = byteAt(i);
        // The length of the character this byte starts, and the smallest second byte allowed
        // (no overlong forms, no surrogates, nothing above U+10FFFF).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b < 0x80)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            if (b == 0xF4)
                high = 0x8F;
        }
        bool valid = length > 0;
        if (length > 1)
            valid = i + 1 < bytes.size() && byteAt(i + 1) >= low && byteAt(i + 1) <= high;
        for (std::size_t k = 2; valid && k < length; ++k)
            valid = continuation(i + k);
        if (valid) {
            out.append(bytes, i, length);
            i += length;
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xF];
            ++i;
        }
    }
    return out;
}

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
