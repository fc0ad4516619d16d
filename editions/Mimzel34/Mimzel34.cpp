// Mimzel34: four square picture buttons that each only set a state, one food (the pot) shown on
// every eating tick, and a sleep that sets its own second-long rhythm on every tick.
#include "editions/Editions.h"

#include "game/EditionParts.h"
#include "game/Form1.h"
#include "game/Rhythms.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel34Description[] = TK_WORDS(
    "Help",
    "The third and fourth steps of the game: four picture buttons without words make the pet walk, sleep until woken, "
    "die and eat its one food, from the pot; a click on the dead pet brings it back to life. There is no food menu, no "
    "sun and moon, no arrow keys, no vitals, no robot, no falling objects and no medicine. \"Выход\" quits.");

namespace {

tk::WindowLayout layout() {
    using namespace tk;
    const Font buttons{"Sans Serif", 12, false};
    // clang-format off
    return game::editionWindow("Form1", 7215, 3375, Point{45, 345}, {
        button("Command1", "Выход", {5880, 2640, 1095, 375}),
        pictureButton("B_eat", "btn_pot.bmp", {2400, 2520, 615, 615}).spoken("Кормить"),
        pictureButton("B_Go", "btn_stand.bmp", {1680, 2520, 615, 615}).inFont(buttons).spoken("Ходить"),
        pictureButton("B_Sleep", "btn_sleep.bmp", {960, 2520, 615, 615}).inFont(buttons).spoken("Спать"),
        pictureButton("B_death", "btn_dead.bmp", {240, 2520, 615, 615}).inFont(buttons).spoken("Умереть"),
        timer("Timer1", game::kWalkingMs, On),
        // Above the window: nothing ever moves or shows it.
        image("I4", {3480, -600, 480, 480}).pictured("clock.ico").spoken("Часы"),
        image("Im_food", {2760, 1560, 480, 480}).hidden().stretched().spoken("Еда"),
        game::leftFir({0, 480, 1335, 1470}),
        game::rightFir({5880, 600, 1215, 1470}),
        game::ground(2160),
        game::pet({3840, 1560, 480, 480}),
    });
    // clang-format on
}

} // namespace

std::unique_ptr<tk::Program> makeMimzel34(tk::Run& run) {
    game::Rules r = game::earlierRules("BGSDE");
    r.petClickRevives = true;
    r.sleepIntervalMs = game::kSleepingMs;
    r.buttonsOnlySetState = true;
    r.eatShowsFoodEveryTick = true;
    r.onlyFood = "K";
    return std::make_unique<game::Form1>(run, game::Edition{"Mimzel34", layout(), r});
}

} // namespace editions
