// The hunger plea: a 20-tick cycle of begging pictures, resumed where the last plea stopped.
#include "game/Form1.h"

namespace game {

void Form1::WontsEat() {
    PleaFrame = static_cast<std::int16_t>(PleaFrame + 1);
    switch (PleaFrame) {
    case 1: show(*Image1, "W1.bmp"); break;
    case 3: show(*Image1, "W2.bmp"); break;
    case 5: show(*Image1, "W1.bmp"); break;
    case 15: show(*Image1, "W3.bmp"); break;
    case 17: show(*Image1, "W1.bmp"); break;
    case 20: PleaFrame = 0; break;
    default: break;
    }
}

} // namespace game
