// What the tests look at in a program made by makeMimzel1, which has no game main window: its
// window and its tick count. Mimzel1's own file defines them; only the tests declare them.
#pragma once

namespace tk {
class Program;
class Window;
} // namespace tk

namespace editions {

const tk::Window& mimzel1Window(const tk::Program& program);
int mimzel1Ticks(const tk::Program& program);

} // namespace editions
