// The probe for an X server: one xcb connection to the display Qt would open, held until Qt has
// its own.
#include "X11Probe.h"

#include <cstdlib>

#include <xcb/xcb.h>

#include "toolkit/Readable.h"

namespace tk::detail {

XServer findXServer(const std::optional<std::string>& displayOption) {
    XServer x;
    std::string name;
    const char* display = std::getenv("DISPLAY");
    if (displayOption) {
        name = *displayOption;
        x.where = "-display " + readableText(name);
    } else if (display != nullptr && *display != '\0') {
        name = display;
        x.where = "DISPLAY=" + readableText(name);
    }
    if (name.empty())
        return x;
    x.connection = xcb_connect(name.c_str(), nullptr);
    x.answers = xcb_connection_has_error(x.connection) == 0;
    if (!x.answers) {
        xcb_disconnect(x.connection);
        x.connection = nullptr;
    }
    return x;
}

void letGo(XServer& x) {
    if (x.connection != nullptr)
        xcb_disconnect(x.connection);
    x.connection = nullptr;
}

} // namespace tk::detail
