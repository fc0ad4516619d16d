// Sleeping under the moon; each sleep tick gives back a little vigour.
#include "game/Form1.h"
#include "game/Rhythms.h"
#include "game/Vigor.h"

namespace game {

void Form1::B_Sleep_Click() {
    if (Im_sun)
        showSky("moon02.ico");
    Timer1->setIntervalMs(kSleepingMs);
    State = "S";
}

void Form1::Sleep() {
    if (rules_.sleepIntervalMs != 0)
        Timer1->setIntervalMs(rules_.sleepIntervalMs);
    if (rules_.vitals)
        Vigor = addVigor(Vigor, 5);
    Frame = Frame + 1;
    if (Frame == 1) {
        show(*Image1, "ss1.bmp");
    } else if (Frame == 2) {
        show(*Image1, "ss2.bmp");
        Frame = 0;
    } else {
        // A count left by hatching or a meal: this tick only puts it back.
        Frame = 0;
    }
}

} // namespace game
