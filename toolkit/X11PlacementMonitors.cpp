// The monitors and the panels on them, as the X server and the window manager have them.
#include "X11Placement.h"

#include <xcb/randr.h>

#include <algorithm>

#include "X11PlacementConnection.h"

namespace tk::detail {

// Builds the monitor list in three stages: rectangles from RandR, reserved edges from the windows'
// struts, and the current desktop's work area, which withAvailableAreas() then combines. Each
// stage tolerates a missing answer: without RandR monitors the whole screen stands in, and without
// the EWMH atoms the struts and work area stay empty. The result is empty only if there is no X11
// connection. Every reply is waited for in place, so a call costs several round trips.
std::vector<placement::Monitor> x11Monitors() {
    Connection* x = connection();
    if (!x)
        return {};
    xcb_connection_t* c = x->get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const placement::Size size{screen->width_in_pixels, screen->height_in_pixels};

    std::vector<placement::Monitor> monitors;
    // xcb caches this extension record and keeps ownership of it, so it is not wrapped in XcbReply
    // as the monitors reply is.
    const xcb_query_extension_reply_t* randr = xcb_get_extension_data(c, &xcb_randr_id);
    if (randr && randr->present) {
        const XcbReply<xcb_randr_get_monitors_reply_t> reply(
            xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, x->root(), 1), nullptr));
        if (reply)
            for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
                 xcb_randr_monitor_info_next(&it))
                monitors.push_back(
                    {{it.data->x, it.data->y, it.data->width, it.data->height}, it.data->primary != 0, {}});
    }
    // Covers an absent extension, a failed request and an empty list alike, so that a connected
    // caller has at least one monitor.
    if (monitors.empty())
        monitors.push_back({{0, 0, size.width, size.height}, false, {}});

    std::vector<placement::Strut> struts;
    std::optional<placement::Box> workArea;
    if (xcb_ewmh_connection_t* ewmh = x->ewmh()) {
        // The panels: every managed window and every child of the root, as a manager may leave a
        // dock unframed and out of its client list.
        std::vector<xcb_window_t> windows;
        xcb_ewmh_get_windows_reply_t clients{};
        if (xcb_ewmh_get_client_list_reply(ewmh, xcb_ewmh_get_client_list(ewmh, 0), &clients, nullptr)) {
            // Copied out because the wipe below frees the reply that the array lives in.
            windows.assign(clients.windows, clients.windows + clients.windows_len);
            xcb_ewmh_get_windows_reply_wipe(&clients);
        }
        if (const XcbReply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, x->root()), nullptr));
            tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            windows.insert(windows.end(), children, children + xcb_query_tree_children_length(tree.get()));
        }
        // A client the manager has not reparented is both in the client list and a child of the
        // root. Sorting brings the equal ids together for unique(): 5, 9 and 9, 12 become 5, 9,
        // 12, so no strut is counted twice.
        std::sort(windows.begin(), windows.end());
        windows.erase(std::unique(windows.begin(), windows.end()), windows.end());
        std::vector<std::pair<xcb_get_property_cookie_t, xcb_get_property_cookie_t>> asked;
        asked.reserve(windows.size());
        // All requests go out before the first reply is read, so the waiting overlaps instead of
        // costing two round trips per window.
        for (xcb_window_t w : windows)
            asked.emplace_back(xcb_ewmh_get_wm_strut_partial(ewmh, w), xcb_ewmh_get_wm_strut(ewmh, w));
        for (const auto& [partialCookie, wholeCookie] : asked) {
            xcb_ewmh_wm_strut_partial_t partial{};
            xcb_ewmh_get_extents_reply_t whole{};
            const bool hasPartial = xcb_ewmh_get_wm_strut_partial_reply(ewmh, partialCookie, &partial, nullptr);
            // Read even when the partial strut was found, since a reply left uncollected would
            // stay queued in the connection.
            const bool hasWhole = xcb_ewmh_get_wm_strut_reply(ewmh, wholeCookie, &whole, nullptr);
            // The partial strut wins because it also says which stretch of each edge is taken; the
            // plain one has only widths, so wholeEdges() gets the screen size.
            if (hasPartial)
                struts.push_back({static_cast<int>(partial.left), static_cast<int>(partial.right),
                                  static_cast<int>(partial.top), static_cast<int>(partial.bottom),
                                  static_cast<int>(partial.left_start_y), static_cast<int>(partial.left_end_y),
                                  static_cast<int>(partial.right_start_y), static_cast<int>(partial.right_end_y),
                                  static_cast<int>(partial.top_start_x), static_cast<int>(partial.top_end_x),
                                  static_cast<int>(partial.bottom_start_x), static_cast<int>(partial.bottom_end_x)});
            else if (hasWhole)
                struts.push_back(placement::wholeEdges(static_cast<int>(whole.left), static_cast<int>(whole.right),
                                                       static_cast<int>(whole.top), static_cast<int>(whole.bottom),
                                                       size));
        }
        std::uint32_t desktop = 0;
        if (!xcb_ewmh_get_current_desktop_reply(ewmh, xcb_ewmh_get_current_desktop(ewmh, 0), &desktop, nullptr))
            desktop = 0;
        xcb_ewmh_get_workarea_reply_t areas{};
        if (xcb_ewmh_get_workarea_reply(ewmh, xcb_ewmh_get_workarea(ewmh, 0), &areas, nullptr)) {
            if (areas.workarea_len > 0) {
                // The list may be shorter than the desktop number suggests: with one area and
                // desktop 3, index 0 is used.
                const xcb_ewmh_geometry_t& a = areas.workarea[desktop < areas.workarea_len ? desktop : 0];
                workArea = placement::Box{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width),
                                          static_cast<int>(a.height)};
            }
            xcb_ewmh_get_workarea_reply_wipe(&areas);
        }
    }
    return placement::withAvailableAreas(std::move(monitors), size, struts, workArea);
}

} // namespace tk::detail
