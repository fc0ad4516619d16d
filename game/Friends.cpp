// The friends visit: the robot steps into the pet's picture for a hug, then walks away.
#include "game/Form1.h"

namespace game {

void Form1::frends() {
    Im_robot->setVisible(false);
    Timer2->setEnabled(false);
    Timer1->setIntervalMs(500);
    FriendsFrame = FriendsFrame + 1;
    switch (FriendsFrame) {
    case 1: show(*Image1, "frends1.bmp"); break;
    case 2: show(*Image1, "frends2.bmp"); break;
    case 3: show(*Image1, "frends1.bmp"); break;
    case 4: show(*Image1, "frends2.bmp"); break;
    case 6:
        show(*Image1, "L1.bmp");
        walkOn(FriendsFrame);
        Im_robot->setVisible(true);
        Timer2->setEnabled(true);
        break;
    default: break; // 5: the second picture stays a tick longer
    }
}

} // namespace game
