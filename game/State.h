// The game's state: what the pet is doing and every count its animations keep, in plain numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "toolkit/Picture.h"

namespace game {

struct GameState {
    // ---- Shared with the food window ----
    std::string State;    // the pet's state code, one upper-case letter
    std::string FoodKind; // the food chosen in the food window: "K", "C" or "B"
    std::string BasePath; // the asset folder, ending in the separator
    std::int32_t Satiety = 0;
    std::int16_t Vigor = 0;

    // ---- The main window's ----
    int Speed = 0; // the pet's step, in twips
    int Step = 0;  // its next move: Speed to the right, -Speed to the left
    int WalkFrame = 0;
    int Frame = 0; // hatching, eating and sleeping count on this one
    int MedFrame = 0;
    int FriendsFrame = 0;
    std::int16_t PleaFrame = 0;
    int RobotSpeed = 0;
    int RobotStep = 0;
    int RobotFrame = 0;
    int Lives = 0;
    std::array<tk::Picture, 4> RobotPics; // walking left 1, 2; walking right 1, 2
};

} // namespace game
