// The vitals clock: once a second the pet grows a little tired and a little hungry.
#include "game/Form1.h"
#include "game/Rhythms.h"

#include "game/Vigor.h"

namespace game {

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
