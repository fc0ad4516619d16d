// The three foods of the food window, one row each with every fact of the food: its kind, its
// image and picture in the food window, what choosing it is worth, and how it is eaten.
#pragma once

#include <string_view>

#include "toolkit/Twips.h"

namespace game {

struct Food {
    std::string_view kind; // FoodKind: "K", "C" or "B"
    const char* image;     // its image in the food window, in tab order
    tk::Rect place;        // and that image's place there
    const char* picture;   // the layout picture the image shows
    const char* spoken;    // what a screen reader says for it
    int satiety;           // what choosing it adds to satiety, in the editions with vitals
    const char* pictures;  // beside the pet as it is eaten: <pictures>1.bmp to <pictures>4.bmp
    bool drink;            // the bottle: the pet drinks from frame 2 on
    int lastFrame;         // the frame that ends the meal
};

// clang-format off
inline constexpr Food kFoods[] = {
    {"K", "Image1", {120, 960, 960, 960},  "pot.bmp",     "Кастрюля", 30, "fk_", false, 9},
    {"C", "Image2", {1320, 960, 975, 975}, "dessert.bmp", "Десерт",   20, "fc_", false, 9},
    {"B", "Image3", {2520, 960, 960, 960}, "bottle.bmp",  "Бутылка",  0,  "fb_", true,  10},
};
// clang-format on

} // namespace game
