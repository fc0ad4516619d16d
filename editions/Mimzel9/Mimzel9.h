// Mimzel9: Mimzel10 without the vitals.
#pragma once

#include <memory>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

std::unique_ptr<tk::Program> makeMimzel9(tk::Host& host);

} // namespace editions
