// Mimzel7's differences: its "Ходить" only hides the clock, which keeps falling (and can still
// knock the pet out), and its "Играть" shows the clock again; no button is ever disabled.
#include "editions/Editions.h"

#include <filesystem>
#include <system_error>

#include "game/Form1.h"
#include "game/FullWindow.h"
#include "toolkit/Host.h"
#include "toolkit/Run.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel7Description[] = TK_WORDS(
    "Help",
    "The pet hatches, walks (\"Ходить\"), sleeps until woken (\"Спать\") under a sun and moon that this edition reads "
    "from a fixed folder of icons, eats one of three foods from a window that opens below the main one (\"Кормить\"), "
    "dies (\"Умереть\") and comes back to life when clicked. The robot (\"Робот\") walks in, turns at the pet and "
    "walks back out. The game (\"Играть\") drops a single clock, with no lives and no time limit. There are no arrow "
    "keys, no vitals, no medicine and no friends. \"Выход\" quits.");

namespace {

class Mimzel7 : public game::Form1 {
public:
    using Form1::Form1;

protected:
    void B_Go_Click() override {
        showSky("sun.ico");
        Timer1->setEnabled(true);
        I4->setVisible(false);
        State = "G";
    }

    void B_play_Click() override {
        Form1::B_play_Click();
        I4->setVisible(true);
    }
};

} // namespace

// The sun and moon are read from icons/ beside the program, a link the build makes to the icon
// folder (editions/Mimzel7/Mimzel7.cmake). The link is followed here, so a missing picture is named
// where it really lies.
std::unique_ptr<tk::Program> makeMimzel7(tk::Run& run) {
    const std::filesystem::path link = std::filesystem::path(run.host().programFolder()) / "icons";
    std::error_code failed;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(link, failed);
    game::Edition e = game::fullGame("Mimzel7");
    e.form1.without({"Slider1", "Slider2", "Label1", "Label2", "Timer5", "Timer4", "B_med", "ImageList1", "I5", "I6",
                     "Image4", "Image5", "Image6", "Shape1"});
    e.form1.clientWidth = 7485;
    e.form1.clientHeight = 6990;
    e.form1.row("Command1").at({6240, 6000, 855, 375});
    e.form1.row("Im_sun").at({3840, 120, 960, 960}).stretched();
    e.form1.row("Im_food").at({3000, 5160, 600, 600});
    e.rules.states = "BGESDP";
    e.rules.vitals = false;
    e.rules.arrowKeys = false;
    e.rules.skyIconFolder = (failed ? link.lexically_normal() : folder).string();
    e.rules.foodWindow = game::FoodWindowPlace::Below;
    e.rules.robotMeeting = game::RobotMeeting::RightEdgeTurns;
    e.rules.robotPictures = game::RobotPictures::FilesEachTick;
    e.rules.gameDisablesButtons = false;
    return std::make_unique<Mimzel7>(run, std::move(e));
}

} // namespace editions
