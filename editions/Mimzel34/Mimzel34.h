// Mimzel34: four picture buttons and one food, the pot.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel34Description[];

std::unique_ptr<tk::Program> makeMimzel34(tk::Host& host);

} // namespace editions
