// Mimzel1, the first edition: a program of its own on the toolkit, without the game's state
// machine. Its window is any program's mainWindow(); its count stays protected, and a test reaches
// it through a class of its own.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/Program.h"
#include "toolkit/Window.h"

namespace tk {
class Run;
}

namespace editions {

class Mimzel1 : public tk::Program {
public:
    explicit Mimzel1(tk::Run& run);

    void start() override { form1_.show(); }
    const tk::Window& mainWindow() const override { return form1_; }

protected:
    // One picture of the hatching a tick, then nothing.
    void Timer1_Timer();

    tk::Run& run_;
    tk::Window form1_;
    std::string BasePath;
    // The ticks counted, a 16-bit number held at the last picture's.
    std::int16_t ticks_ = 0;
};

} // namespace editions
