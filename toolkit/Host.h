// The program's side effects behind one seam: the clock, the beep, random fractions, the program
// folder, the report of a failure and quitting. QtHost serves the programs, TestHost the tests;
// what one run of the game does with them (its windows, its handlers, its end) is tk::Run's.
#pragma once

#include <cstdint>
#include <string>

#include "Clock.h"
#include "Failure.h"
#include "Paths.h"

namespace tk {

// Fractions in [0, 1), the same sequence from the same seed: the game starts from the fixed seed
// and never reseeds, so the n-th fraction of every run is the same. A test may start from another.
class RandomFraction {
public:
    static constexpr std::uint32_t kFixedSeed = 0x2545F491u;

    // xorshift never leaves 0, so a seed of 0 is taken as the fixed seed.
    explicit RandomFraction(std::uint32_t seed = kFixedSeed) : state_(seed ? seed : kFixedSeed) {}
    float next();

private:
    std::uint32_t state_;
};

class Host {
public:
    explicit Host(std::uint32_t randomSeed = RandomFraction::kFixedSeed) : random_(randomSeed) {}
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    virtual Clock& clock() = 0;
    virtual void beep() = 0;
    // The full path of the folder holding the running program, with no trailing separator
    // except at the root, as the file system's bytes (not necessarily UTF-8). A Failure where the
    // system cannot say where the program is.
    virtual std::string programFolder() const = 0;

    // The next fraction of the sequence the host was seeded with.
    float randomFraction() { return random_.next(); }

protected:
    // Tells the player of a failure, before the program ends.
    virtual void report(const std::string& message) = 0;
    // Ends the program with this status once the event loop is reached.
    virtual void quit(int status) = 0;

private:
    friend class Run; // the only one that ends a program

    RandomFraction random_;
};

} // namespace tk
