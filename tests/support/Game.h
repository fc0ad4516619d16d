// What the tests and benchmarks see of a game's main window: its state, its table of controls and
// the controls the table finds, and the handlers a test calls directly. The window keeps them
// protected; the tests reach them through a class of their own derived from it, never made.
#pragma once

#include <memory>
#include <vector>

#include "game/Form1.h"

namespace tk {
class Program;
}

namespace testing {

class Game {
    // Form1 as a derived class sees it: its protected bases and handlers, by pointers to them.
    struct Inside : game::Form1 {
        Inside() = delete;
        using Form1::ControlEntry;
        using Form1::controlTable;
        static game::GameState& state(game::Form1& form) { return form; }
        static game::Controls& controls(game::Form1& form) { return form; }
        static void run(game::Form1& form, Handler handler) { (form.*handler)(); }
        static void livesClick(game::Form1& form, tk::Image& icon) { (form.*&Inside::Lives_Click)(icon); }
        static constexpr Handler kTimer1_Timer = &Inside::Timer1_Timer;
        static constexpr Handler kB_Go_Click = &Inside::B_Go_Click;
        static constexpr Handler kB_play_Click = &Inside::B_play_Click;
        static constexpr Handler kB_robot_Click = &Inside::B_robot_Click;
    };

public:
    explicit Game(game::Form1& form) : state(Inside::state(form)), controls(Inside::controls(form)), form_(form) {}
    // The game of a program, or none for a program without the game's main window (Mimzel1).
    static std::unique_ptr<Game> of(tk::Program& program) {
        auto* form = dynamic_cast<game::Form1*>(&program);
        return form ? std::make_unique<Game>(*form) : nullptr;
    }

    game::Form1& form() const { return form_; }
    tk::Window& window() const { return form_.window(); }
    game::Form2* foodWindow() const { return form_.foodWindow(); }
    const game::Rules& rules() const { return form_.rules(); }

    // Every control the handlers use or bind: its name, the member of `controls` that holds it,
    // its event and what needs it.
    using ControlEntry = Inside::ControlEntry;
    static const std::vector<ControlEntry>& controlTable() { return Inside::controlTable(); }

    // Handlers run as their event would run them.
    void Timer1_Timer() const { Inside::run(form_, Inside::kTimer1_Timer); }
    void B_Go_Click() const { Inside::run(form_, Inside::kB_Go_Click); }
    void B_play_Click() const { Inside::run(form_, Inside::kB_play_Click); }
    void B_robot_Click() const { Inside::run(form_, Inside::kB_robot_Click); }
    void Lives_Click(tk::Image& icon) const { Inside::livesClick(form_, icon); }

    // The state, by the game's names (g.state.State, g.state.Vigor, ...).
    game::GameState& state;
    // The controls, found again at every Load (g.controls.Timer1, g.controls.Image1, ...).
    game::Controls& controls;

private:
    game::Form1& form_;
};

} // namespace testing
