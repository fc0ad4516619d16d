// Mimzel5: hatching, walking, sleeping and eating in a small window placed by the window system;
// a stretched pet, a food window that is never moved, and the food shown on every eating tick.
#include "editions/Editions.h"

#include "game/EditionParts.h"
#include "game/Form1.h"
#include "game/Rhythms.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel5Description[] = TK_WORDS(
    "Help",
    "The first edition with the food menu: the pet hatches, walks (\"Ходить\"), sleeps until woken (\"Спать\") and "
    "eats one of three foods from a window that opens where the desktop puts it (\"Кормить\"). Nothing else: no sun "
    "and moon, no death, no robot, no falling objects, no arrow keys and no vitals. \"Выход\" quits.");

namespace {

tk::WindowLayout layout() {
    using namespace tk;
    // clang-format off
    std::vector<ControlRow> rows = {
        button("B_go", "Ходить", {2400, 2280, 975, 375}),
        button("Command1", "Выход", {6000, 2280, 975, 375}),
        button("B_Sleep", "Спать", {1320, 2280, 975, 375}),
        button("B_food", "Кормить", {240, 2280, 975, 375}),
        timer("Timer1", game::kWalkingMs, On),
        image("Im_food", {2880, 1080, 720, 720}).hidden().stretched().spoken("Еда"),
    };
    // clang-format on
    for (ControlRow& row : game::firstScene())
        rows.push_back(std::move(row));
    rows.push_back(game::pet({3720, 840, 1095, 990}).stretched());
    return game::editionWindow("Form1", 7215, 3120, {}, std::move(rows));
}

} // namespace

std::unique_ptr<tk::Program> makeMimzel5(tk::Run& run) {
    game::Rules r = game::earlierRules("BGES");
    r.goButtonOnlyWalks = true; // there is no sky yet
    r.foodWindow = game::FoodWindowPlace::Never;
    r.eatShowsFoodEveryTick = true;
    return std::make_unique<game::Form1>(run, game::Edition{"Mimzel5", layout(), r});
}

} // namespace editions
