// The parts an edition builds its main window and rules from: the game's window frame (the full
// window's too), the scene of the first small window, and the rules of an edition without vitals,
// keys or revival.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Rules.h"
#include "toolkit/Layout.h"

namespace game {

// A main window in the game's colours with its caption and icon; empty `at` lets the window
// system place it.
tk::WindowLayout editionWindow(std::string name, tk::Twips clientWidth, tk::Twips clientHeight,
                               std::optional<tk::Point> at, std::vector<tk::ControlRow> controls);

// The two fir trees and the ground line of the first editions' 7215 x 3120 window, to follow the
// edition's own rows.
std::vector<tk::ControlRow> firstScene();

// No vitals, no arrow keys and no click on the pet, knowing only the given state codes.
Rules earlierRules(std::string states);

} // namespace game
