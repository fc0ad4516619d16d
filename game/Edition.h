// What an edition is to the game: its name, its main window's layout table and its Rules.
#pragma once

#include <string>

#include "game/Rules.h"
#include "toolkit/Layout.h"

namespace game {

// One edition's main window: its name, its layout table and its differences from Mimzel10.
struct Edition {
    std::string name; // the program's, for the messages of a layout that cannot be played
    tk::WindowLayout form1;
    Rules rules;
};

} // namespace game
