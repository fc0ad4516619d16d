// The vitals clock: once a second the pet grows a little tired and a little hungry.
#include "game/Form1.h"
#include "game/Rhythms.h"

#include <limits>

#include "toolkit/Host.h"
#include "toolkit/Words.h"

namespace game {

namespace {

// Vigour is a 16-bit number; leaving its range is an error, never a wrap-around.
std::int16_t checked16(int value) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw tk::Failure(
            tk::filledIn(tk::translated("Failure", "Overflow in a 16-bit value: %1"), {std::to_string(value)}));
    return static_cast<std::int16_t>(value);
}

} // namespace

std::int16_t addVigor(std::int16_t vigor, int change) { return checked16(vigor + change); }

void Form1::Timer5_Timer() {
    Vigor = addVigor(Vigor, -1);
    // Exhaustion: the pet falls asleep where it stands, quickly breathing.
    if (Vigor <= 0) {
        Vigor = 0;
        Timer1->setIntervalMs(kExhaustedMs);
        State = "S";
    }
    // Rested: 100 is not enough, it has to have slept past it.
    if (Vigor >= 100) {
        State = "G";
        Vigor = 100;
    }
    Satiety = Satiety - 1;
    if (Satiety <= 0)
        Satiety = 0;
    // Hunger overrides both, but never interrupts a meal.
    if (Satiety < 30 && State != "E")
        State = "W";
    Slider1->setValue(Vigor);
    Slider2->setValue(static_cast<int>(Satiety));
}

} // namespace game
