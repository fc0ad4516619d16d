// Mimzel9 has no vigour or satiety: no vitals clock, sliders or plea, a sleep that never ends by
// itself, a food window below the main window whose choices change no number, and medicine that
// also starts a stopped main tick.
#include "editions/Mimzel9/Mimzel9.h"

#include "game/Mimzel10.h"

namespace editions {

std::unique_ptr<tk::Program> makeMimzel9(tk::Host& host) {
    game::Edition e = game::mimzel10();
    e.form1.without({"Slider1", "Slider2", "Label1", "Label2", "Timer5"});
    e.rules.dispatchOrder = "BGESDPMF";
    e.rules.vitals = false;
    e.rules.foodWindow = game::FoodWindowPlace::Below;
    e.rules.medEnablesTimer1 = true;
    return std::make_unique<game::Form1>(host, std::move(e));
}

} // namespace editions
