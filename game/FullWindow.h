// The full game's main window, with every control the game has: Mimzel10 plays it as it stands,
// and the editions just before it start from it and take away or move what they differ in.
#pragma once

#include "game/Edition.h"

namespace game {

tk::WindowLayout fullWindow();
// The full window with the default rules, under the program's name.
Edition fullGame(std::string name);

} // namespace game
