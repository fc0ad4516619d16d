// Mimzel10, the fullest edition: the game of game/ as it stands.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel10Description[];

std::unique_ptr<tk::Program> makeMimzel10(tk::Host& host);

} // namespace editions
