// Mimzel2: the pet walks, sleeps and dies on three buttons.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel2Description[];

std::unique_ptr<tk::Program> makeMimzel2(tk::Host& host);

} // namespace editions
