// Mimzel6: the smaller window with the pet, its food and the robot, and no game.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel6Description[];

std::unique_ptr<tk::Program> makeMimzel6(tk::Host& host);

} // namespace editions
