// Units of the game: positions and sizes in single-precision twips, intervals in milliseconds.
#pragma once

namespace tk {

// 1/1440 inch; the game is drawn at 15 twips per logical pixel.
using Twips = float;
inline constexpr float kTwipsPerPixel = 15.0f;

struct Rect {
    Twips left = 0, top = 0, width = 0, height = 0;
};

struct Point {
    Twips x = 0, y = 0;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
};

// The screen colour of the pet's world.
inline constexpr Rgb kTeal{0, 128, 128};

} // namespace tk
