// The friends visit: the robot steps into the pet's picture for a hug, then walks away.
#include "game/Form1.h"
#include "game/Rhythms.h"

namespace game {

namespace {

// The pet's picture at frames 1 to 6; at 5 the second picture stays a tick longer.
constexpr const char* kVisit[] = {"frends1.bmp", "frends2.bmp", "frends1.bmp", "frends2.bmp", nullptr, "L1.bmp"};

} // namespace

void Form1::frends() {
    FriendsFrame = FriendsFrame + 1;
    // The frame's picture is read before the robot is hidden: one that cannot be read leaves the
    // window as the last tick left it.
    const char* file = FriendsFrame >= 1 && FriendsFrame <= 6 ? kVisit[FriendsFrame - 1] : nullptr;
    const tk::Picture next = file ? picture(file) : tk::Picture();
    Im_robot->setVisible(false);
    Timer2->setEnabled(false);
    Timer1->setIntervalMs(kVisitMs);
    if (file)
        Image1->setPicture(next);
    if (FriendsFrame == 6) {
        walkOn(FriendsFrame);
        Im_robot->setVisible(true);
        Timer2->setEnabled(true);
    }
}

} // namespace game
