// The host of the tests: a virtual clock that a test advances, and records of what the program
// asked for (beeps, failure messages, the end).
#pragma once

#include <string>
#include <vector>

#include "Host.h"
#include "VirtualClock.h"

namespace tk {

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
