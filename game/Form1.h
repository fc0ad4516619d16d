// The game's main window: the tick dispatcher and every state handler, over the game's state and
// the controls of its layout. Each edition is this window with its own layout, its Rules and at
// most a few overridden handlers.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/Form2.h"
#include "game/Rules.h"
#include "game/State.h"
#include "toolkit/Program.h"
#include "toolkit/Window.h"

namespace tk {
class Host;
}
namespace testing {
class Game;
}

namespace game {

// One edition's main window: its name, its layout table and its differences from Mimzel10.
struct Edition {
    std::string name; // the program's, for the messages of a layout that cannot be played
    tk::WindowLayout form1;
    Rules rules;
};

// The controls the handlers use, by their names in the layouts; nullptr where an edition's layout
// does not have one.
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

class Form1 : public tk::Program, protected GameState, protected Controls {
public:
    Form1(tk::Host& host, Edition edition);
    ~Form1() override;

    // Shows the main window; its Load handler runs first.
    void start() override;

    tk::Window& window() { return *form1_; }
    Form2* foodWindow() { return form2_.get(); } // nullptr until the first "Кормить"
    const Rules& rules() const { return rules_; }

protected:
    // ---- Event handlers; virtual where an edition does something else ----
    void Form_Load();
    void Form_KeyDown(int KeyCode);
    void Timer1_Timer(); // the tick dispatcher
    void Timer2_Timer(); // the robot
    void Timer3_Timer(); // the falling objects
    void Timer4_Timer(); // the end of a game
    void Timer5_Timer(); // the vitals clock
    virtual void B_Go_Click();
    void walkAgain(); // "Ходить" of the editions whose button only walks
    void B_Sleep_Click();
    void B_death_Click();
    void Image1_Click();
    void B_food_Click();
    void B_robot_Click();
    virtual void B_play_Click();
    virtual void B_med_Click();
    void Lives_Click(tk::Image& icon);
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

    tk::Host& host_;
    std::string name_;
    Rules rules_;
    std::unique_ptr<tk::Window> form1_;
    std::unique_ptr<Form2> form2_;

private:
    // The tests look at the state and the controls and call a handler or two directly.
    friend class ::testing::Game;

    // The controls are found again at every Load of the window, so they never outlive the
    // controls the window built; the timers' handlers are bound once, and the click bindings,
    // which outlive an unload, name their control.
    void findControls();
    void requireControls() const;
    void bindEvents();
};

// The asset folder: the parent of the program's folder, ending in the separator; a program at
// the root reads its pictures from the root.
std::string assetFolder(const std::string& programFolder);

// Vigour after a change; leaving the 16-bit range is an error that ends the program.
std::int16_t addVigor(std::int16_t vigor, int change);

// The file system's separator, which every picture path joins with.
inline constexpr char kSeparator = '/';

} // namespace game
