// The icon the player names for the windows (Qt's -qwindowicon, the X11 platform's -icon), read
// by the game's own picture loader rather than by Qt.
#pragma once

#include <string>

namespace tk::detail {

// The largest icon taken, in pixels each way: more than any desktop shows (X11 refuses a
// property past its largest request, 16 MiB on most servers: 2048 x 2048 at four bytes a pixel,
// and every window carries its icon), so larger is a mistake, not an icon.
inline constexpr int kLargestIconPx = 1024;

// Reads the icon the Qt option OPTION (as typed) names at PATH with the game's picture loader,
// its checks and its messages, and makes it the application's window icon; or, where it cannot be
// read, is no picture or is larger than kLargestIconPx either way, a Failure that says so, naming
// the file, which ends the game as a missing picture of its own does. Its size is looked at in the
// file's header before any pixel is decoded. Needs the application.
void useWindowIcon(const std::string& option, const std::string& path);

} // namespace tk::detail
