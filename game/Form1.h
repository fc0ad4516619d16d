// The game's main window: the tick dispatcher and every state handler, over the game's state and
// the controls of its layout. Each edition is this window with its own layout, its Rules and at
// most a few overridden handlers.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/Edition.h"
#include "game/Form2.h"
#include "game/Rules.h"
#include "game/State.h"
#include "toolkit/Program.h"
#include "toolkit/Window.h"

namespace tk {
class Run;
}

namespace game {

// The controls the handlers hold, each found by its name in the layout (Form1's table of controls
// says which); nullptr where an edition's layout does not have one.
struct Controls {
    tk::Timer* Timer1 = nullptr; // the main tick
    tk::Timer* Timer2 = nullptr; // the robot
    tk::Timer* Timer3 = nullptr; // the falling objects
    tk::Timer* Timer4 = nullptr; // the end of a game
    tk::Timer* Timer5 = nullptr; // the vitals clock
    tk::Image* Image1 = nullptr; // the pet
    tk::Image* Image2 = nullptr; // the right fir tree
    tk::Image* Image3 = nullptr; // the left fir tree
    tk::Image* Image4 = nullptr; // the three lives
    tk::Image* Image5 = nullptr;
    tk::Image* Image6 = nullptr;
    tk::Image* Im_sun = nullptr;
    tk::Image* Im_robot = nullptr;
    tk::Image* Im_food = nullptr;
    tk::Image* I4 = nullptr; // the falling clock, padlock and target
    tk::Image* I5 = nullptr;
    tk::Image* I6 = nullptr;
    tk::Slider* Slider1 = nullptr; // vigour
    tk::Slider* Slider2 = nullptr; // satiety
    tk::ImageList* ImageList1 = nullptr;
};

// Who needs a control of the main window's table, so that a layout without it cannot be played:
// the game itself, in every layout (no control named), or a control of the layout, wherever the
// layout has that control and the edition's rules let its handler reach this one (no rule: under
// any rules).
struct Needer {
    const char* control = nullptr;
    bool (*where)(const Rules&) = nullptr;
};

class Form1 : public tk::Program, protected GameState, protected Controls {
public:
    Form1(tk::Run& run, Edition edition);
    ~Form1() override;

    // Shows the main window; its Load handler runs first.
    void start() override;

    tk::Window& window() { return *form1_; }
    const tk::Window& mainWindow() const override { return *form1_; }
    Form2* foodWindow() { return form2_.get(); } // nullptr until the first "Кормить"
    const Rules& rules() const { return rules_; }

protected:
    using Handler = void (Form1::*)();
    // Where a control is held: a member of Controls, or none for a button, which the handlers
    // find by its name.
    template <class Control> using In = Control* Controls::*;
    using Member = std::variant<std::monostate, In<tk::Timer>, In<tk::Image>, In<tk::Slider>, In<tk::ImageList>>;

    // The game itself, which every layout must have a control for.
    static constexpr Needer kTheGame{};

    // One row of the table of controls: a control's name, the member that holds it, the handler
    // its Click or Timer event runs, who needs it, and whether a game of falling objects disables
    // it. A layout names a control in any case, as the window finds it.
    struct ControlEntry {
        const char* name;
        Member member = {};
        Handler event = nullptr;
        // The event is bound only where this rule holds (none: wherever the layout has the control).
        bool Rules::*boundIf = nullptr;
        // Where the buttons only set a state (buttonsOnlySetState), the state this one sets in
        // place of its handler.
        char setsState = 0;
        // Who needs it (none: the handlers look before they use it).
        std::vector<Needer> neededBy = {};
        // A button that "Играть" disables and a hit or the end of the game enables again, where
        // the edition's game disables buttons (gameDisablesButtons).
        bool disabledDuringGame = false;
    };
    // Every control a handler uses or binds, by behaviour. A new control is a row here and its place
    // in a layout.
    static const std::vector<ControlEntry>& controlTable();

    // ---- Event handlers; virtual where an edition does something else ----
    void Form_Load();
    void Form_KeyDown(int KeyCode);
    void Timer1_Timer(); // the tick dispatcher
    void Timer2_Timer(); // the robot
    void Timer3_Timer(); // the falling objects
    void Timer4_Timer(); // the end of a game
    void Timer5_Timer(); // the vitals clock
    virtual void B_Go_Click();
    void walkAgain(); // "Ходить" of the editions whose button only walks (goButtonOnlyWalks)
    void B_Sleep_Click();
    void B_death_Click();
    void Image1_Click();
    void B_food_Click();
    void B_robot_Click();
    virtual void B_play_Click();
    virtual void B_med_Click();
    void Lives_Click(tk::Image& icon);
    void Image4_Click(); // the lives, each its own
    void Image5_Click();
    void Image6_Click();
    void Command1_Click();

    // ---- State handlers, run by the dispatcher ----
    void Birth();
    void Go();
    void Eat();
    virtual void Sleep();
    void Death();
    void med();
    void frends();
    void WontsEat();

    // Loads a picture file of the asset folder; a missing file ends the program.
    tk::Picture picture(const std::string& file) const;
    // Shows a picture file of the asset folder in an image.
    void show(tk::Image& image, const std::string& file) const;
    // The sun or the moon in the sky.
    void showSky(const std::string& file) const;
    // Puts the falling objects back above the window, each at its own height.
    void resetFallingObjects();
    // The buttons a game disables and a hit or the end of the game enables again.
    void enableGameButtons(bool enabled);
    // The robot's picture for its heading and frame.
    tk::Picture robotFrame() const;
    // The end of an animation: the counter back to 0, and the pet walks on.
    void walkOn(int& counter);

    tk::Run& run_;
    std::string name_;
    Rules rules_;
    std::unique_ptr<tk::Window> form1_;
    std::unique_ptr<Form2> form2_;

private:
    // The controls are found again at every Load of the window, so they never outlive the
    // controls the window built; the timers' handlers are bound once, and the click bindings,
    // which outlive an unload, name their control.
    void findControls();
    void requireControls() const;
    void bindEvents();
};

} // namespace game
