// The one writer of the program's standard error: the game's own lines and Qt's messages alike.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tk::detail {

// The longest line written on stderr, in bytes, "..." included: a line longer than a person reads
// (a 130 KB option value that Qt repeats) is cut to this.
inline constexpr std::size_t kLongestLine = 1000;

// LINE as it is written: a raw control byte (which a line of the game's never holds, its values
// being escaped already) as \xNN, and past kLongestLine bytes cut at a whole character, ending in
// "...".
std::string writtenLine(const std::string& line);

// Writes writtenLine(LINE) and a newline on stderr, in one write.
void writeLine(const std::string& line);

// Qt's text (a warning, its own line when the X server goes) as its line is written: every byte
// that is not UTF-8 and every control character as \xNN, a backslash as \\, as a message shows a
// path, and cut as writtenLine() cuts.
std::string qtLine(const std::string& text);

// Qt's TEXT as the lines it is written as: a message of several lines (Qt's "could not be found"
// and, on the next, "Available styles: ...") a line each, each by qtLine(), a newline at its end
// giving no empty line; a tab as the spaces to the next column of eight, where a terminal would
// have shown it, so that an indented line stays indented with no control byte in it.
std::vector<std::string> qtLines(const std::string& text);

// From now on Qt's messages (warnings, debug output, its fatal line) go through writeLine(), as
// Qt formats them (QT_MESSAGE_PATTERN too), each line written by qtLines().
void writeQtMessagesAsLines();

} // namespace tk::detail
