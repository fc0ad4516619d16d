// Mimzel7 with its sun and moon from another icon folder than its own, for the tests. Mimzel7's
// own file defines it; only the tests declare it.
#pragma once

#include <string>

#include "editions/Editions.h"

namespace editions {

std::unique_ptr<tk::Program> makeMimzel7WithIcons(tk::Host& host, std::string iconFolder);

} // namespace editions
