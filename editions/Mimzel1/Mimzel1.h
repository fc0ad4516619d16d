// Mimzel1: the egg hatches and the pet stands.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

std::unique_ptr<tk::Program> makeMimzel1(tk::Host& host);

} // namespace editions
