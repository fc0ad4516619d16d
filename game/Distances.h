// The game's distances, in twips, beside its rhythms: where the falling objects start above the
// window, how far one falls in a step, and where the robot has walked out.
#pragma once

#include "toolkit/Twips.h"

namespace game {

// The tops the falling objects start from (and go back to), each at its own height above the
// window, so that they arrive one after the other.
inline constexpr tk::Twips kClockStartTwips = -800;    // I4
inline constexpr tk::Twips kPadlockStartTwips = -2000; // I5
inline constexpr tk::Twips kTargetStartTwips = -3000;  // I6
// How far a falling object falls on each of its ticks (kFallMs).
inline constexpr tk::Twips kFallStepTwips = 20;
// A robot whose left edge is left of this has walked out of the window.
inline constexpr tk::Twips kRobotGoneTwips = -500;

} // namespace game
