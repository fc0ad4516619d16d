// The host of the tests: a virtual clock that a test advances, and records of what the program
// asked for (beeps, failure messages, the end).
#pragma once

#include <string>
#include <vector>

#include "Host.h"

namespace tk {

// Fires every due tick in time order, ties in the order the timers were armed. A handler may
// enable, disable or re-time any timer, its own included; a countdown it starts that falls due
// within the same advance fires within it.
class VirtualClock : public Clock {
public:
    void arm(Timer& timer, int intervalMs) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;
    void stopAll() override;

    // Moves time on by ms milliseconds, firing what falls due on the way.
    void advance(long long ms);
    long long nowMs() const { return now_; }
    // When the timer ticks next, or -1 while it is stopped.
    long long dueMs(const Timer& timer) const;

private:
    Countdowns countdowns_;
    long long now_ = 0;
    bool stopped_ = false;
};

class TestHost : public Host {
public:
    explicit TestHost(std::string programFolder) : programFolder_(std::move(programFolder)) {}

    VirtualClock& clock() override { return clock_; }
    void beep() override { ++beeps; }
    std::string programFolder() const override { return programFolder_; }

    int beeps = 0;
    std::vector<std::string> messages; // failure messages, in the order reported
    int quitStatus = -1;               // -1 while the program runs

protected:
    void report(const std::string& message) override { messages.push_back(message); }
    void quit(int status) override { quitStatus = status; }

private:
    VirtualClock clock_;
    std::string programFolder_;
};

} // namespace tk
