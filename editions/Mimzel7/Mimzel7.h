// Mimzel7: one falling clock and no lives, no arrow keys, and a sun and moon read from a fixed
// icon folder, a setting of the build.
#pragma once

#include <memory>
#include <string>

#include "toolkit/Program.h"

namespace tk {
class Host;
}

namespace editions {

// What the edition has, in the words of its --help.
extern const char mimzel7Description[];

// With the icon folder the build was configured with.
std::unique_ptr<tk::Program> makeMimzel7(tk::Host& host);
// With another icon folder, for the tests.
std::unique_ptr<tk::Program> makeMimzel7WithIcons(tk::Host& host, std::string iconFolder);

} // namespace editions
