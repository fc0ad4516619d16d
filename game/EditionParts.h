// The parts an edition builds its main window and rules from: the game's window frame (the full
// window's too), the pet, the fir trees and the ground that every layout places, the scene of the
// first small window, and the rules of an edition without vitals, keys or revival.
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

// The rows every layout has, each at the edition's own place: the pet (Image1), on its egg from
// the start or with nothing shown until the egg's first picture...
enum class PetStarts { onItsEgg, empty };
tk::ControlRow pet(tk::Rect place, PetStarts start = PetStarts::onItsEgg);
// ...the fir trees it walks between, each stretched over its place: the left (Image3) and the
// right (Image2)...
tk::ControlRow leftFir(tk::Rect place);
tk::ControlRow rightFir(tk::Rect place);
// ...and the ground line across the window at this height.
tk::ControlRow ground(tk::Twips top);

// The two fir trees and the ground line of the first editions' 7215 x 3120 window, to follow the
// edition's own rows.
std::vector<tk::ControlRow> firstScene();

// No vitals, no arrow keys and no click on the pet, knowing only the given state codes.
Rules earlierRules(std::string states);

} // namespace game
