// Text from outside the program (the command line, the environment) as a message shows it.
#pragma once

#include <string>

namespace tk {

// Text from the command line or the environment as a message shows it: as readablePath shows a
// path (a byte that is not UTF-8 as \xE9, every control character escaped the same way, so
// nothing the player typed starts a new line or speaks to the terminal), cut after about sixty
// characters; `cut` says whether it was.
std::string readableText(const std::string& bytes, bool* cut = nullptr);

// An argument in quotes, with its length where it had to be cut.
std::string quoted(const std::string& bytes);

} // namespace tk
