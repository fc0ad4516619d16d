// What the tests look at in a program made by editions::makeMimzel1, which keeps its window and
// its tick count to itself.
#pragma once

#include "editions/Editions.h"

namespace tk {
class Window;
}

namespace editions {

const tk::Window& mimzel1Window(const tk::Program& program);
int mimzel1Ticks(const tk::Program& program);

} // namespace editions
