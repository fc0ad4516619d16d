// A runtime folder of the program's own where the environment names none, gone when it ends.
#pragma once

namespace tk::detail {

// Where XDG_RUNTIME_DIR is not set, Qt makes "runtime-<user>" in the temporary folder, says so
// on stderr, and leaves it there. Instead the program makes a private folder of its own there
// (mode 0700, as Qt wants it), names it in XDG_RUNTIME_DIR for Qt, and removes it however it
// ends: on return from main or exit(), and on SIGTERM, SIGINT and SIGHUP, after which the signal
// ends it as before. A folder that cannot be made leaves everything to Qt.
void makeRuntimeFolderIfNone();

// Removes that folder now, for an end that skips exit() (_exit after a message).
void removeRuntimeFolder();

} // namespace tk::detail
