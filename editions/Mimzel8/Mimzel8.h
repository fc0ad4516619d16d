// Mimzel8: no vitals, no medicine, no friends visit; a robot that only turns and an untimed game.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel8Description[];

std::unique_ptr<tk::Program> makeMimzel8(tk::Host& host);

} // namespace editions
