// Mimzel2: three captioned buttons that only set the state, a one-picture sleep shown afresh on
// every tick, and death with no way back. The pet's place is empty until the egg's first picture.
#include "editions/Mimzel2/Mimzel2.h"

#include "game/Form1.h"

namespace editions {

namespace {

tk::WindowSpec layout() {
    using namespace tk;
    const Font buttons{"Sans Serif", 12, false};
    WindowSpec w;
    w.name = "Mimzel1";
    w.caption = "Mimzel";
    w.clientWidth = 7215;
    w.clientHeight = 3120;
    w.icon = "icon.ico";
    w.controls = {
        button("B_Go", "Ходить", {3120, 2160, 1215, 495}).inFont(buttons),
        button("Command1", "Выход", {5760, 2160, 1215, 495}).inFont(buttons),
        button("B_Sleep", "Спать", {1680, 2160, 1215, 495}).inFont(buttons),
        button("B_death", "Умереть", {240, 2160, 1215, 495}).inFont(buttons),
        timer("Timer1", 200, On),
        image("Im_food", {2880, 1080, 720, 720}).hidden().stretched(),
        image("Image3", {240, 360, 1335, 1470}).stretched().pictured("fir.ico"),
        image("Image2", {5760, 360, 1215, 1470}).stretched().pictured("fir.ico"),
        line("Line1", {6960, 1800}, {120, 1800}),
        image("Image1", {3720, 840, 1095, 990}).stretched(),
    };
    return w;
}

class Mimzel2 : public game::Form1 {
public:
    using Form1::Form1;

    // Asleep is one picture, loaded again at whatever rhythm the pet fell asleep in.
    void Sleep() override { show(*Image1, "s1.bmp"); }
};

} // namespace

std::unique_ptr<tk::Program> makeMimzel2(tk::Host& host) {
    game::Rules r;
    r.dispatchOrder = "BGSD";
    r.vitals = false;
    r.arrowKeys = false;
    r.petClickRevives = false;
    r.buttonsOnlySetState = true;
    return std::make_unique<Mimzel2>(host, game::Edition{layout(), r});
}

} // namespace editions
