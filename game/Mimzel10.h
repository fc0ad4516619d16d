// Mimzel10, the fullest edition: its main window's layout and rules. Earlier editions start
// from this layout and state their differences.
#pragma once

#include "game/Form1.h"

namespace game {

tk::WindowLayout mimzel10Layout();
Edition mimzel10();

} // namespace game
