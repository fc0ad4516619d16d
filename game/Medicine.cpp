// Medicine: five pictures of a spoonful, then the pet walks again.
#include "game/Form1.h"
#include "game/Rhythms.h"

namespace game {

void Form1::B_med_Click() {
    Timer1->setIntervalMs(kMedicineMs);
    State = "M";
}

void Form1::med() {
    MedFrame = MedFrame + 1;
    if (MedFrame >= 1 && MedFrame <= 5) {
        show(*Image1, "m" + std::to_string(MedFrame) + ".bmp");
    } else if (MedFrame == 6) {
        walkOn(MedFrame);
    }
}

} // namespace game
