// Mimzel8: the robot's earlier pictures, read on every tick, and a robot that turns at the pet's
// left edge with its right edge and never visits; a game of seven buttons with no time limit, in
// which the clock and the padlock hit only with their lower 200 twips.
#include "editions/Editions.h"

#include "game/Form1.h"
#include "game/FullWindow.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel8Description[] = TK_WORDS(
    "Help",
    "The pet hatches, walks (\"Ходить\", or steered with the arrow keys), sleeps until woken (\"Спать\"), eats one of "
    "three foods from a window that opens below the main one (\"Кормить\"), dies (\"Умереть\") and comes back to life "
    "when clicked. The robot (\"Робот\") walks in, turns at the pet and walks back out. The game of falling objects "
    "(\"Играть\") has three lives and no time limit: it ends when an object hits the pet. There are no vitals, no "
    "hunger plea, no medicine and no friends. \"Выход\" quits.");

std::unique_ptr<tk::Program> makeMimzel8(tk::Run& run) {
    game::Edition e = game::fullGame("Mimzel8");
    e.form1.without({"Slider1", "Slider2", "Label1", "Label2", "Timer5", "Timer4", "B_med", "ImageList1"});
    e.form1.clientWidth = 7485;
    e.form1.clientHeight = 6990;
    e.form1.row("Command1").at({6240, 6000, 855, 375});
    e.form1.row("Image4").at({5520, 3240, 480, 480});
    e.form1.row("Image5").at({6120, 3240, 480, 480});
    e.form1.row("Image6").at({6720, 3240, 480, 480});
    e.form1.row("Shape1").at({5400, 3120, 1935, 735});
    e.rules.states = "BGESDP";
    e.rules.vitals = false;
    e.rules.foodWindow = game::FoodWindowPlace::Below;
    e.rules.robotMeeting = game::RobotMeeting::RightEdgeTurns;
    e.rules.robotPictures = game::RobotPictures::FilesEachTick;
    e.rules.hitBandTwips = 200;
    return std::make_unique<game::Form1>(run, std::move(e));
}

} // namespace editions
