// Hatching: the egg cracks open over three pictures and the newborn pet stands up.
#include "game/Form1.h"
#include "game/Pictures.h"

namespace game {

void Form1::Birth() {
    Frame = Frame + 1;
    if (Frame >= 1 && Frame <= 4) {
        show(*Image1, kHatchingPictures[static_cast<std::size_t>(Frame - 1)]);
    } else if (Frame == 5) {
        walkOn(Frame); // the picture stays
    }
}

} // namespace game
