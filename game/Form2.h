// The food window: three foods to choose from. Made at the first "Кормить", hidden after a
// choice, discarded when closed by its frame and made (and placed) anew at the next showing.
#pragma once

#include <memory>

#include "game/Rules.h"
#include "game/State.h"
#include "toolkit/Window.h"

namespace game {

class Form2 {
public:
    Form2(tk::Host& host, GameState& shared, const tk::Window& form1, const Rules& rules);

    void show();
    tk::Window& window() { return window_; }

    // Its Load handler: stands the window beside or below the main window.
    void Form_Load();
    // A click on one of the three foods.
    void choose(const char* foodKind, int satiety);

private:
    GameState& shared_;
    const tk::Window& form1_;
    const Rules& rules_;
    tk::Window window_;
};

// The layout of the food window.
tk::WindowLayout foodWindowLayout();

} // namespace game
