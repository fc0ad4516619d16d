// Mimzel9: Mimzel10 without the vitals.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel9Description[];

std::unique_ptr<tk::Program> makeMimzel9(tk::Host& host);

} // namespace editions
