// The parts the editions build their main window and rules from.
#include "game/EditionParts.h"

namespace game {

// Builds the values a main window is laid out from: pet() and the scenery functions each return
// one control row, firstScene() calls three of them with fixed places, and editionWindow() moves
// the collected rows into a frame.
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

tk::ControlRow pet(tk::Rect place, PetStarts start) {
    tk::ControlRow row = tk::image("Image1", place).spoken("Питомец");
    if (start == PetStarts::onItsEgg)
        row.pictured("egg.bmp");
    return row;
}

tk::ControlRow leftFir(tk::Rect place) {
    return tk::image("Image3", place).stretched().pictured("fir.ico").spoken("Левая ёлка");
}

tk::ControlRow rightFir(tk::Rect place) {
    return tk::image("Image2", place).stretched().pictured("fir.ico").spoken("Правая ёлка");
}

// Both ends share one top, so the line is level; it spans x 120 to 6960 whatever the window's
// width.
tk::ControlRow ground(tk::Twips top) { return tk::line("Line1", {6960, top}, {120, top}).spoken("Земля"); }

std::vector<tk::ControlRow> firstScene() {
    return {leftFir({240, 360, 1335, 1470}), rightFir({5760, 360, 1215, 1470}), ground(1800)};
}

// Fields not set here keep their defaults from Rules, so changing a default reaches these editions
// too.
Rules earlierRules(std::string states) {
    Rules r;
    r.states = std::move(states);
    r.vitals = false;
    r.arrowKeys = false;
    r.petClickRevives = false;
    return r;
}

} // namespace game
