// The main window of Mimzel10: the game state, the tick dispatcher and every state handler.
// Each earlier edition is this window with its own layout, its Rules and a few overridden
// handlers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/Form2.h"
#include "game/Rules.h"
#include "game/Shared.h"
#include "toolkit/Program.h"
#include "toolkit/Window.h"

namespace tk {
class Host;
}

namespace game {

// One edition's main window: its name, its layout table and its differences from Mimzel10.
struct Edition {
    std::string name; // the program's, for the messages of a layout that cannot be played
    tk::WindowLayout form1;
    Rules rules;
};

class Form1 : public tk::Program {
public:
    Form1(tk::Host& host, Edition edition);
    ~Form1() override;

    // Shows the main window; its Load handler runs first.
    void start() override;

    // ---- State shared with the food window ----
    Shared shared;
    std::string& State = shared.State;
    std::string& FoodKind = shared.FoodKind;
    std::string& BasePath = shared.BasePath;
    std::int32_t& Satiety = shared.Satiety;
    std::int16_t& Vigor = shared.Vigor;

    // ---- State of the main window ----
    int Speed = 0;
    int Step = 0;
    int WalkFrame = 0;
    int Frame = 0;
    int MedFrame = 0;
    int FriendsFrame = 0;
    std::int16_t PleaFrame = 0;
    int RobotSpeed = 0;
    int RobotStep = 0;
    int RobotFrame = 0;
    int Lives = 0;
    std::array<tk::Picture, 4> RobotPics; // walking left 1, 2; walking right 1, 2

    // ---- Event handlers ----
    virtual void Form_Load();
    virtual void Form_KeyDown(int KeyCode);
    virtual void Timer1_Timer(); // the tick dispatcher
    virtual void Timer2_Timer(); // the robot
    virtual void Timer3_Timer(); // the falling objects
    virtual void Timer4_Timer(); // the end of a game
    virtual void Timer5_Timer(); // the vitals clock
    virtual void B_Go_Click();
    void walkAgain(); // "Ходить" of the editions whose button only walks
    virtual void B_Sleep_Click();
    virtual void B_death_Click();
    virtual void Image1_Click();
    virtual void B_food_Click();
    virtual void B_robot_Click();
    virtual void B_play_Click();
    virtual void B_med_Click();
    virtual void Lives_Click(tk::Image& icon);
    virtual void Command1_Click();

    // ---- State handlers, run by the dispatcher ----
    virtual void Birth();
    virtual void Go();
    virtual void Eat();
    virtual void Sleep();
    virtual void Death();
    virtual void med();
    virtual void frends();
    virtual void WontsEat();

    // ---- The windows ----
    tk::Window& window() { return *form1_; }
    Form2* foodWindow() { return form2_.get(); } // nullptr until the first "Кормить"
    const Rules& rules() const { return rules_; }
    tk::Host& host() { return host_; }

protected:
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

public:
    // Controls of the layout; nullptr where an edition's layout does not have one. They are found
    // again at every Load of the window, so they never outlive the controls the window built; the
    // timers' handlers are bound once, and the click bindings, which outlive an unload, name their
    // control.
    tk::Timer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5;
    tk::Image *Image1, *Image2, *Image3, *Im_sun, *Im_robot, *Im_food, *I4, *I5, *I6;
    tk::Image *Image4, *Image5, *Image6;
    tk::Slider *Slider1, *Slider2;
    tk::ImageList* ImageList1;

private:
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
