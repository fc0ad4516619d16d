// Mimzel6: a smaller window; a stretched pet (so it turns on its fixed width of 1095 twips), a
// stretched food and a stretched robot that starts every trip from -500 and stays where it
// walked out, at -700, still showing its right edge.
#include "editions/Editions.h"

#include "game/EditionParts.h"
#include "game/Form1.h"
#include "game/Rhythms.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel6Description[] = TK_WORDS(
    "Help",
    "In a smaller window, the pet hatches, walks (\"Ходить\"), sleeps until woken under the moon (\"Спать\") and eats "
    "one of three foods from a window that opens below the main one (\"Кормить\"). The robot (\"Робот\") walks in from "
    "the left, turns at the pet and walks back out. There is no death, no arrow keys, no vitals, no falling objects, "
    "no medicine and no friends. \"Выход\" quits.");

namespace {

tk::WindowLayout layout() {
    using namespace tk;
    // clang-format off
    return game::editionWindow("Form1", 7260, 4605, {}, {
        timer("Timer2", game::kRobotStepMs, Off),
        button("B_robot", "Робот", {3360, 4080, 975, 375}),
        button("B_go", "Ходить", {2280, 4080, 975, 375}),
        button("Command1", "Выход", {6120, 4080, 975, 375}),
        button("B_Sleep", "Спать", {1200, 4080, 975, 375}),
        button("B_food", "Кормить", {120, 4080, 975, 375}),
        timer("Timer1", game::kWalkingMs, On),
        game::leftFir({240, 2160, 1215, 1575}),
        image("Im_robot", {1440, 2760, 960, 960}).hidden().stretched().pictured("robot.bmp").spoken("Робот"),
        image("Im_sun", {4320, 240, 480, 480}).pictured("sun.ico").spoken("Солнце или луна"),
        image("Im_food", {2880, 3000, 720, 720}).hidden().stretched().spoken("Еда"),
        game::rightFir({5760, 2280, 1215, 1470}),
        game::ground(3840),
        game::pet({3720, 2760, 1095, 990}).stretched(),
    });
    // clang-format on
}

} // namespace

std::unique_ptr<tk::Program> makeMimzel6(tk::Run& run) {
    game::Rules r = game::earlierRules("BGES");
    r.goButtonOnlyWalks = true; // the robot walks on
    r.foodWindow = game::FoodWindowPlace::Below;
    r.robotMeeting = game::RobotMeeting::RightEdgeTurns;
    r.robotPictures = game::RobotPictures::FilesEachTick;
    r.robotParksAt = std::nullopt;
    r.robotTripStartsAt = -500;
    return std::make_unique<game::Form1>(run, game::Edition{"Mimzel6", layout(), r});
}

} // namespace editions
