// Mimzel5: the first edition with the food menu: hatching, walking, sleeping and eating.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel5Description[];

std::unique_ptr<tk::Program> makeMimzel5(tk::Host& host);

} // namespace editions
