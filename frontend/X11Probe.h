// Whether an X server answers, asked before Qt is told to open its X11 platform.
#pragma once

#include <optional>
#include <string>

struct xcb_connection_t;

namespace tk::detail {

// The X server Qt's X11 platform would use: -display's, else DISPLAY's. An answering server's
// connection stays open until Qt has its own: an X server resets when its last client leaves, and
// turns away a client that connects during the reset.
struct XServer {
    std::string where; // "DISPLAY=:0" or "-display :0"; empty where neither names a server
    xcb_connection_t* connection = nullptr;
    bool answers = false;
};

// Connects to the server `displayOption` (-display's value) or else DISPLAY names.
XServer findXServer(const std::optional<std::string>& displayOption);

// Closes the probe's connection, once Qt holds its own.
void letGo(XServer& x);

} // namespace tk::detail
