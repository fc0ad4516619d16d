// What the tests and benchmarks see of a game's main window: its state and its controls by the
// names the handlers use, and the handlers a test calls directly. The window keeps them to itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Form1.h"

namespace testing {

class Game {
public:
    explicit Game(game::Form1& form)
        : form_(form), state_(form), controls_(form), State(state_.State), FoodKind(state_.FoodKind),
          BasePath(state_.BasePath), Satiety(state_.Satiety), Vigor(state_.Vigor), Speed(state_.Speed),
          Step(state_.Step), WalkFrame(state_.WalkFrame), Frame(state_.Frame), MedFrame(state_.MedFrame),
          FriendsFrame(state_.FriendsFrame), PleaFrame(state_.PleaFrame), RobotSpeed(state_.RobotSpeed),
          RobotStep(state_.RobotStep), RobotFrame(state_.RobotFrame), Lives(state_.Lives), RobotPics(state_.RobotPics),
          Timer1(controls_.Timer1), Timer2(controls_.Timer2), Timer3(controls_.Timer3), Timer4(controls_.Timer4),
          Timer5(controls_.Timer5), Image1(controls_.Image1), Image2(controls_.Image2), Image3(controls_.Image3),
          Image4(controls_.Image4), Image5(controls_.Image5), Image6(controls_.Image6), Im_sun(controls_.Im_sun),
          Im_robot(controls_.Im_robot), Im_food(controls_.Im_food), I4(controls_.I4), I5(controls_.I5),
          I6(controls_.I6), Slider1(controls_.Slider1), Slider2(controls_.Slider2), ImageList1(controls_.ImageList1) {}

    game::Form1& form() const { return form_; }
    tk::Window& window() const { return form_.window(); }
    game::Form2* foodWindow() const { return form_.foodWindow(); }
    const game::Rules& rules() const { return form_.rules(); }

    // Handlers run as their event would run them.
    void Timer1_Timer() const { form_.Timer1_Timer(); }
    void B_Go_Click() const { form_.B_Go_Click(); }
    void B_play_Click() const { form_.B_play_Click(); }
    void B_robot_Click() const { form_.B_robot_Click(); }
    void Lives_Click(tk::Image& icon) const { form_.Lives_Click(icon); }

private:
    game::Form1& form_;
    game::GameState& state_;
    game::Controls& controls_;

public:
    // ---- The state ----
    std::string& State;
    std::string& FoodKind;
    std::string& BasePath;
    std::int32_t& Satiety;
    std::int16_t& Vigor;
    int& Speed;
    int& Step;
    int& WalkFrame;
    int& Frame;
    int& MedFrame;
    int& FriendsFrame;
    std::int16_t& PleaFrame;
    int& RobotSpeed;
    int& RobotStep;
    int& RobotFrame;
    int& Lives;
    std::array<tk::Picture, 4>& RobotPics;

    // ---- The controls, found again at every Load ----
    tk::Timer*& Timer1;
    tk::Timer*& Timer2;
    tk::Timer*& Timer3;
    tk::Timer*& Timer4;
    tk::Timer*& Timer5;
    tk::Image*& Image1;
    tk::Image*& Image2;
    tk::Image*& Image3;
    tk::Image*& Image4;
    tk::Image*& Image5;
    tk::Image*& Image6;
    tk::Image*& Im_sun;
    tk::Image*& Im_robot;
    tk::Image*& Im_food;
    tk::Image*& I4;
    tk::Image*& I5;
    tk::Image*& I6;
    tk::Slider*& Slider1;
    tk::Slider*& Slider2;
    tk::ImageList*& ImageList1;
};

} // namespace testing
