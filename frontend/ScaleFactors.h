// The scale factors the player sets for Qt in the environment, checked before Qt takes them.
#pragma once

#include <optional>
#include <string>

namespace tk::detail {

// The largest scale the game shows: at it the widest window, Mimzel10's 8205 twips (547 logical
// pixels), is 27,350 device pixels wide, with room for a frame within the 32,767 an X11 window
// can have. The smallest is a quarter: below it a caption is under three pixels tall and the
// thinnest pieces of the pictures vanish, and towards a hundredth Qt cannot paint the windows at
// all, so the game would run with nothing to show. QT_FONT_DPI is held to the same scales times
// the 96 DPI of scale 1: from 24 to 4800.
inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScale = 50;

// Why QT_SCALE_FACTOR or an entry of QT_SCREEN_SCALE_FACTORS makes a scale the game cannot show
// (not a number from kSmallestScale to kLargestScale, alone or the two multiplied), in a line
// naming the variable and its value; nothing where the scale can be shown. Text that is no number
// is left alone, as Qt ignores it.
// QT_FONT_DPI too: a whole number as Qt reads it (in any base C reads) that is not a DPI from
// kSmallestScale to kLargestScale times 96 is refused the same way.
std::optional<std::string> scaleRefusal();

// Once the application is made, before any window is shown: why the scale Qt derived for a
// screen (its device pixel ratio, and that times its logical DPI over 96, which the captions
// take) is one the game cannot show, in a line naming the setting that gave it (QT_FONT_DPI,
// Xft.dpi, QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR, or the screen's own DPI) and its value;
// nothing where every screen's can be shown.
std::optional<std::string> screenScaleRefusal();

} // namespace tk::detail
