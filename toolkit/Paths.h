// Paths as the file system's bytes: where the program is, and how a message shows a path.
#pragma once

#include <string>

namespace tk {

// A path of the file system's bytes as a message can show it on one line: valid UTF-8 as it is,
// every byte that is not part of a UTF-8 character and every byte of a control character (a
// newline, a terminal's escape, a bidirectional override) as \xHH, and a backslash as \\.
// Past `limit` bytes of what it shows it is cut at a whole character or escape and ends in
// "..."; `cut` says whether it was.
std::string readablePath(const std::string& bytes, std::size_t limit = std::string::npos, bool* cut = nullptr);

// The folder of the program that a symbolic link such as /proc/self/exe points to, as the file
// system's bytes; a Failure with its own message where the link cannot be read.
std::string programFolderOf(const std::string& link);

} // namespace tk
