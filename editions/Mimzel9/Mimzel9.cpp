// Mimzel9 has no vigour or satiety: no vitals clock, sliders or plea, a sleep that never ends by
// itself, a food window below the main window whose choices change no number, and medicine that
// also starts a stopped main tick.
#include "editions/Editions.h"

#include "game/Form1.h"
#include "game/FullWindow.h"
#include "toolkit/Words.h"

namespace editions {

const char mimzel9Description[] = TK_WORDS(
    "Help",
    "Mimzel10 without the vitals: no vigour, no satiety, no sliders and no hunger plea, so the pet walks until told "
    "otherwise and sleeps until woken. It hatches, walks (\"Ходить\", or steered with the arrow keys), sleeps "
    "(\"Спать\"), eats one of three foods from a window that opens below the main one (\"Кормить\"), meets the robot "
    "and its friends (\"Робот\"), plays the 20-second game of falling objects with three lives (\"Играть\"), takes "
    "medicine, also after a falling object has knocked it out (\"Лечить\"), dies (\"Умереть\") and comes back to life "
    "when clicked. \"Выход\" quits.");

namespace {

class Mimzel9 : public game::Form1 {
public:
    using Form1::Form1;

protected:
    // "Лечить" also starts a main tick that a falling object has stopped.
    void B_med_Click() override {
        Timer1->setEnabled(true);
        Form1::B_med_Click();
    }
};

} // namespace

std::unique_ptr<tk::Program> makeMimzel9(tk::Run& run) {
    game::Edition e = game::fullGame("Mimzel9");
    e.form1.without({"Slider1", "Slider2", "Label1", "Label2", "Timer5"});
    e.rules.states = "BGESDPMF";
    e.rules.vitals = false;
    e.rules.foodWindow = game::FoodWindowPlace::Below;
    return std::make_unique<Mimzel9>(run, std::move(e));
}

} // namespace editions
