// Mimzel2: three captioned buttons that only set the state, a one-picture sleep shown afresh on
// every tick, and death with no way back. The pet's place is empty until the egg's first picture.
#include "editions/Editions.h"

#include "game/EditionParts.h"
#include "game/Form1.h"
#include "game/Rhythms.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel2Description[] = TK_WORDS(
    "Help",
    "The egg hatches, and three buttons make the pet walk (\"Ходить\"), sleep (\"Спать\") and die (\"Умереть\"); sleep "
    "and death last until another button is pressed. There is no eating, no revival, no sun and moon and no arrow "
    "keys. \"Выход\" quits.");

namespace {

tk::WindowLayout layout() {
    using namespace tk;
    const Font buttons{"Sans Serif", 12, false};
    // clang-format off
    std::vector<ControlRow> rows = {
        button("B_Go", "Ходить", {3120, 2160, 1215, 495}).inFont(buttons),
        button("Command1", "Выход", {5760, 2160, 1215, 495}).inFont(buttons),
        button("B_Sleep", "Спать", {1680, 2160, 1215, 495}).inFont(buttons),
        button("B_death", "Умереть", {240, 2160, 1215, 495}).inFont(buttons),
        timer("Timer1", game::kWalkingMs, On),
        image("Im_food", {2880, 1080, 720, 720}).hidden().stretched().spoken("Еда"), // never used
    };
    // clang-format on
    for (ControlRow& row : game::firstScene())
        rows.push_back(std::move(row));
    rows.push_back(game::pet({3720, 840, 1095, 990}, game::PetStarts::empty).stretched());
    return game::editionWindow("Mimzel1", 7215, 3120, {}, std::move(rows));
}

class Mimzel2 : public game::Form1 {
public:
    using Form1::Form1;

protected:
    // Asleep is one picture, loaded again at whatever rhythm the pet fell asleep in.
    void Sleep() override { show(*Image1, "s1.bmp"); }
};

} // namespace

std::unique_ptr<tk::Program> makeMimzel2(tk::Run& run) {
    game::Rules r = game::earlierRules("BGSD");
    r.buttonsOnlySetState = true;
    return std::make_unique<Mimzel2>(run, game::Edition{"Mimzel2", layout(), r});
}

} // namespace editions
