// Mimzel7 with a sun and moon from another icon folder than its own, for the tests.
#pragma once

#include <string>

#include "editions/Editions.h"

namespace editions {

std::unique_ptr<tk::Program> makeMimzel7WithIcons(tk::Host& host, std::string iconFolder);

} // namespace editions
