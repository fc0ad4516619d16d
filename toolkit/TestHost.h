// The host of the tests: a virtual clock that a test advances, random fractions from the game's
// fixed seed or a test's own, and records of what the program asked for (beeps, failure messages,
// the end). A test makes its run (tk::Run) on it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Host.h"
#include "Run.h"
#include "VirtualClock.h"

namespace tk {

class TestHost : public Host {
public:
    explicit TestHost(std::string programFolder, std::uint32_t randomSeed = RandomFraction::kFixedSeed)
        : Host(randomSeed), programFolder_(std::move(programFolder)) {}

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
