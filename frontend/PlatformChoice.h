// The choice of the platform Qt is to open: the player's, or else X11 where an X server answers
// and Wayland where only a compositor does, with the one line that says why nothing opened.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "X11Probe.h"

namespace tk::detail {

// The Wayland compositor Qt's Wayland platform would use, found as every Wayland client finds
// it: WAYLAND_DISPLAY, else "wayland-0", a socket in XDG_RUNTIME_DIR unless it is a full path.
struct WaylandCompositor {
    std::string where; // "WAYLAND_DISPLAY=wayland-1", or "wayland-0" where the variable is not set
    bool named = false;
    bool answers = false;
};

// What the program knows of the platform before Qt opens it.
struct Start {
    const About* about = nullptr;
    CommandLine line;
    std::string chosenBy;               // "QT_QPA_PLATFORM" or "-platform"; empty where the game chose
    std::vector<std::string> platforms; // in the order they are tried, lower case, without settings
    std::optional<XServer> x;           // looked for where a platform to try is X11
    std::optional<WaylandCompositor> wayland;
};

// The platforms to try, each display they need looked for.
Start startFrom(const CommandLine& line, const About& about);

// The platforms to try whose display answers, in their order, as Qt's list; empty where none may
// open.
std::string chosenPlatforms(const Start& start);

// The one line of a start that opens no window: what was tried, and what each attempt lacked.
// Before Qt is asked (qtHas null) it tells the displays' answers; after Qt refused, also whether
// Qt has each platform at all.
std::string noWindowLine(const Start& start, const std::vector<std::string>* qtHas);

// While the application is being made, Qt's talk about its platform plugins is held back: if no
// plugin can open a screen, Qt ends the process with a fatal message (and a dozen lines on
// reinstalling) that is turned into the program's one line. Once the application is made, what
// was held is passed on.
void holdPlatformMessages(const Start& start);
void passOnPlatformMessages();

} // namespace tk::detail
