// Walking between the fir trees, the "Ходить" button and the arrow keys.
#include "game/Form1.h"
#include "game/Rhythms.h"

#include "toolkit/Window.h"

namespace game {

void Form1::Go() {
    // The turn tests use the place before this tick's move, and the pet's width is that of the
    // picture the last tick showed. Each sum is a single-precision number.
    const float leftTreeRight = Image3->left() + Image3->width();
    if (leftTreeRight >= Image1->left())
        Step = Speed;
    const float petRight = Image1->left() + Image1->width();
    if (petRight >= Image2->left())
        Step = -Speed;
    WalkFrame = WalkFrame + 1;
    if (WalkFrame >= 3)
        WalkFrame = 1;
    // The step's picture is read before the pet moves: one that cannot be read leaves it standing.
    const tk::Picture next =
        Step < 0 ? picture(WalkFrame == 1 ? "L1.bmp" : "L2.bmp") : picture(WalkFrame == 1 ? "R1.bmp" : "R2.bmp");
    Image1->setLeft(Image1->left() + static_cast<float>(Step));
    Image1->setPicture(next);
}

void Form1::B_Go_Click() {
    if (rules_.goButtonOnlyWalks) {
        walkAgain();
        return;
    }
    showSky("sun.ico");
    Timer1->setEnabled(true);
    if (Timer2)
        Timer2->setEnabled(false);
    if (Timer3)
        Timer3->setEnabled(false);
    Timer1->setIntervalMs(kWalkingMs);
    resetFallingObjects();
    State = "G";
}

void Form1::walkAgain() {
    if (Im_sun)
        showSky("sun.ico");
    State = "G";
    Timer1->setIntervalMs(kWalkingMs);
}

void Form1::Form_KeyDown(int KeyCode) {
    if (KeyCode == tk::kKeyLeft)
        Step = -Speed;
    else if (KeyCode == tk::kKeyRight)
        Step = Speed;
}

} // namespace game
