// Death, and the click on the pet that brings it back (also after a knock-out in the game).
#include "game/Form1.h"
#include "game/Rhythms.h"

namespace game {

void Form1::Death() { show(*Image1, "d1.bmp"); }

void Form1::B_death_Click() { State = "D"; }

void Form1::Image1_Click() {
    show(*Image1, "d2.bmp");
    State = "G";
    Timer1->setEnabled(true);
    Timer1->setIntervalMs(kWalkingMs);
}

} // namespace game
