// What an edition changes in the shared handlers, as settings. The defaults are Mimzel10's.
#pragma once

#include <optional>
#include <string>

#include "toolkit/Twips.h"

namespace game {

enum class FoodWindowPlace {
    Beside, // against the main window's right edge
    Below,  // under the main window, left where the window system puts it
    Never,  // never moved
};

enum class RobotMeeting {
    CentreStartsVisit, // the robot's centre reaches the pet: it turns and the friends visit begins
    RightEdgeTurns,    // its right edge reaches the pet: it only turns back
};

enum class RobotPictures {
    LoadedAtStart, // "_FL1.bmp" .. "_FR2.bmp", read once into the image list
    FilesEachTick, // "FL1.bmp" .. "FR2.bmp", read on every robot tick
};

struct Rules {
    // The state codes the edition knows, each once; a tick in any other state runs nothing.
    std::string states = "BGESDPMFW";

    // Vigour and satiety: the vitals clock, the sliders, the vigour a sleep tick gives back and
    // the satiety a food choice adds.
    bool vitals = true;
    // A sleep tick first sets the main tick to this interval (0: leaves it alone).
    int sleepIntervalMs = 0;

    bool arrowKeys = true;
    bool petClickRevives = true;
    // The buttons of the oldest editions do nothing but set a state.
    bool buttonsOnlySetState = false;
    // "Ходить" only walks again (under the sun, where there is one): it leaves the robot, the
    // falling objects and the timers alone.
    bool goButtonOnlyWalks = false;
    // Where the sun and moon icons are read from; empty means the asset folder.
    std::string skyIconFolder;

    FoodWindowPlace foodWindow = FoodWindowPlace::Beside;
    // The food stands beside the pet on every eating tick, not from frame 1 only.
    bool eatShowsFoodEveryTick = false;
    // The one food of an edition without a food menu; empty where the menu chooses.
    std::string onlyFood;

    RobotMeeting robotMeeting = RobotMeeting::CentreStartsVisit;
    RobotPictures robotPictures = RobotPictures::LoadedAtStart;
    // Where a robot that has walked out is put back before its last step; none leaves it there.
    std::optional<tk::Twips> robotParksAt = -350;
    // Where every trip starts; none starts it where the robot stands.
    std::optional<tk::Twips> robotTripStartsAt;

    // A game of falling objects disables the buttons the table of controls marks
    // (disabledDuringGame), those the layout has, until a hit or its end.
    bool gameDisablesButtons = true;
    // The clock and the padlock hit only with their bottom edge less than this far below the
    // pet's top (0: anywhere over the pet).
    tk::Twips hitBandTwips = 0;
};

} // namespace game
