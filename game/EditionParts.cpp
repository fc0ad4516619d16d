// The parts the editions build their main window and rules from.
#include "game/EditionParts.h"

namespace game {

// Assembles the pieces an edition is put together from: a window frame that wraps the caller's
// control rows, scenery rows to append to them, and a Rules value cut down from the defaults.
tk::WindowLayout editionWindow(std::string name, tk::Twips clientWidth, tk::Twips clientHeight,
                               std::optional<tk::Point> at, std::vector<tk::ControlRow> controls) {
    tk::WindowLayout w;
    w.name = std::move(name);
    w.caption = "Mimzel";
    w.background = tk::kTeal;
    w.clientWidth = clientWidth;
    w.clientHeight = clientHeight;
    w.clientAt = at;
    w.icon = "icon.ico";
    w.controls = std::move(controls);
    return w;
}

std::vector<tk::ControlRow> firstScene() {
    using namespace tk;
    return {
        image("Image3", {240, 360, 1335, 1470}).stretched().pictured("fir.ico").spoken("Левая ёлка"),
        image("Image2", {5760, 360, 1215, 1470}).stretched().pictured("fir.ico").spoken("Правая ёлка"),
        line("Line1", {6960, 1800}, {120, 1800}).spoken("Земля"),
    };
}

// Fields not set here keep their defaults. Timer1_Timer ignores a state missing from `states`:
// with "BG", a State of "E" does nothing.
Rules earlierRules(std::string states) {
    Rules r;
    r.states = std::move(states);
    r.vitals = false;
    r.arrowKeys = false;
    r.petClickRevives = false;
    return r;
}

} // namespace game
