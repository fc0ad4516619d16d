// The xcb connection Qt holds, as the placement code speaks through it: the EWMH atoms interned
// on it and which window manager runs. Private to X11Placement*.cpp.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "Placement.h"
#include "XcbReply.h"

namespace tk::detail {

// weston's window manager says what it is only by name.
inline constexpr const char* kWestonName = "Weston WM";

// Qt's connection with the EWMH atoms interned on it, and which window manager runs, kept from
// the root window's PropertyNotify: a manager that takes over replaces _NET_SUPPORTING_WM_CHECK.
class Connection : public QAbstractNativeEventFilter {
public:
    explicit Connection(xcb_connection_t* c) : c_(c) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(c, &ewmh_);
        ready_ = cookies && xcb_ewmh_init_atoms_replies(&ewmh_, cookies, nullptr);
        // The root's property changes, beside whatever Qt asked of the root for itself.
        const XcbReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root_), nullptr));
        const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        qGuiApp->installNativeEventFilter(this);
    }
    ~Connection() override {
        if (ready_)
            xcb_ewmh_connection_wipe(&ewmh_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return c_; }
    xcb_window_t root() const { return root_; }
    xcb_ewmh_connection_t* ewmh() { return ready_ ? &ewmh_ : nullptr; }

    bool underWeston() {
        if (managerDirty_) {
            managerDirty_ = false;
            weston_ = managerName() == kWestonName;
        }
        return weston_;
    }
    bool managerChanged(const xcb_generic_event_t* event) const {
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY || !ready_)
            return false;
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        return property->window == root_ && property->atom == ewmh_._NET_SUPPORTING_WM_CHECK;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType == "xcb_generic_event_t" && managerChanged(static_cast<const xcb_generic_event_t*>(message)))
            managerDirty_ = true;
        return false;
    }

    std::optional<placement::Margins> measuredWeston;

private:
    // The name the manager's check window gives it, or nothing where no manager says one.
    std::string managerName() {
        if (!ready_)
            return {};
        xcb_window_t check = XCB_WINDOW_NONE;
        if (!xcb_ewmh_get_supporting_wm_check_reply(&ewmh_, xcb_ewmh_get_supporting_wm_check(&ewmh_, root_), &check,
                                                    nullptr) ||
            check == XCB_WINDOW_NONE)
            return {};
        xcb_ewmh_get_utf8_strings_reply_t name{};
        if (!xcb_ewmh_get_wm_name_reply(&ewmh_, xcb_ewmh_get_wm_name(&ewmh_, check), &name, nullptr))
            return {};
        std::string named(name.strings, name.strings_len);
        xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        return named;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_ewmh_connection_t ewmh_{};
    bool ready_ = false;
    bool managerDirty_ = true;
    bool weston_ = false;
};

// The connection, on Qt's X11 platform; null elsewhere.
Connection* connection();

} // namespace tk::detail
