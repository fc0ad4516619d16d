// The food window: three foods to choose from. Made at the first "Кормить" and kept from then on;
// hidden after a choice. Closed by its frame, it is unloaded: its controls are discarded, and the
// next "Кормить" builds them anew and runs its Load again, which places it again.
#pragma once

#include <memory>

#include "game/Rules.h"
#include "game/State.h"
#include "toolkit/Window.h"

namespace game {

struct Food;

class Form2 {
public:
    Form2(tk::Run& run, GameState& shared, const tk::Window& form1, const Rules& rules);

    void show();
    tk::Window& window() { return window_; }

    // Its Load handler: stands the window beside or below the main window.
    void Form_Load();
    // A click on one of the three foods.
    void choose(const Food& food);

private:
    GameState& shared_;
    const tk::Window& form1_;
    const Rules& rules_;
    tk::Window window_;
};

// The layout of the food window.
tk::WindowLayout foodWindowLayout();

} // namespace game
