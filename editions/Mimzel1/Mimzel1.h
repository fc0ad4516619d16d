// Mimzel1: the egg hatches and the pet stands.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
class Window;
} // namespace tk

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel1Description[];

std::unique_ptr<tk::Program> makeMimzel1(tk::Host& host);

// What the tests look at in a program made by makeMimzel1: its main window and its tick count.
const tk::Window& mimzel1Window(const tk::Program& program);
int mimzel1Ticks(const tk::Program& program);

} // namespace editions
