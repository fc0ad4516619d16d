// The variables both windows of the game share.
#pragma once

#include <cstdint>
#include <string>

namespace game {

struct Shared {
    std::string State;    // the pet's state code, one upper-case letter
    std::string FoodKind; // the food chosen in the food window: "K", "C" or "B"
    std::string BasePath; // the asset folder, ending in the separator
    std::int32_t Satiety = 0;
    std::int16_t Vigor = 0;
};

} // namespace game
