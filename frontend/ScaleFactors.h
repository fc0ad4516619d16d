// The scale factors the player sets for Qt in the environment, checked before Qt takes them.
#pragma once

#include <optional>
#include <string>

namespace tk::detail {

// The largest scale the game shows: at it the widest window, Mimzel10's 8205 twips (547 logical
// pixels), is 27,350 device pixels wide, with room for a frame within the 32,767 an X11 window
// can have. The smallest is a quarter: below it a caption is under three pixels tall and the
// thinnest pieces of the pictures vanish, and towards a hundredth Qt cannot paint the windows at
// all, so the game would run with nothing to show.
inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScale = 50;

// Why QT_SCALE_FACTOR or an entry of QT_SCREEN_SCALE_FACTORS makes a scale the game cannot show
// (not a number from kSmallestScale to kLargestScale, alone or the two multiplied), in a line
// naming the variable and its value; nothing where the scale can be shown. Text that is no number
// is left alone, as Qt ignores it.
std::optional<std::string> scaleRefusal();

} // namespace tk::detail
