// A runtime folder of the program's own where the environment names none, gone when it ends.
#pragma once

#include <cstddef>

namespace tk::detail {

// The longest XDG_RUNTIME_DIR taken, a path's longest (PATH_MAX).
inline constexpr std::size_t kLongestRuntimePath = 4096;

// Whether PATH can be a runtime folder as Qt wants one: a full path of at most
// kLongestRuntimePath bytes naming a folder (not a link to one) of this user's, of mode 0700.
bool runtimeFolderUsable(const char* path);

// Where XDG_RUNTIME_DIR is not set, or names no usable runtime folder (above), Qt would warn and
// make "runtime-<user>" in the temporary folder, or make the missing folder it names, and leave
// it there. Instead the program makes a private folder of its own in the temporary folder (mode
// 0700), names it in XDG_RUNTIME_DIR for Qt, and removes it however it ends: on return from main
// or exit(), on Qt's fatal error and its abort, and on every signal whose default action ends the
// process (but SIGKILL), after which the signal ends it as before. A folder that cannot be made
// leaves everything to Qt.
void makeRuntimeFolderIfNone();

// Removes that folder now, for an end that skips exit() (_exit after a message).
void removeRuntimeFolder();

} // namespace tk::detail
