// Text from outside the program as a message shows it: escaped as a path is, and cut short.
#include "Readable.h"

#include "Paths.h"
#include "Words.h"

namespace tk {

namespace {

// About sixty characters of an argument are enough to recognise it; the rest would only push the
// message off the screen.
constexpr std::size_t kShownBytes = 60;

} // namespace

std::string readableText(const std::string& bytes, bool* cut) { return readablePath(bytes, kShownBytes, cut); }

std::string quoted(const std::string& bytes) {
    bool cut = false;
    const std::string shown = "'" + readableText(bytes, &cut) + "'";
    return cut ? filledIn(translated("CommandLine", "%1 of %2 bytes"), {shown, std::to_string(bytes.size())}) : shown;
}

} // namespace tk
