// Watching an X11 window manager frame and place a window, through the xcb connection Qt already
// holds.
#include "X11Placement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace tk::detail {

namespace {

// A window manager answers within a few milliseconds of each request; one that has gone quiet this
// long after the mapping has done its placing.
constexpr int kQuietMs = 200;
// A manager that never says it framed the window is taken to have placed it by then.
constexpr int kDeadlineMs = 2000;

xcb_connection_t* connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* c) { return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root; }

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
}

bool hasProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 4), nullptr);
    const bool has = reply && reply->type != XCB_ATOM_NONE;
    std::free(reply);
    return has;
}

// weston's window manager says what it is only by name, and publishes nothing that locates its
// frame: no _NET_FRAME_EXTENTS, no ConfigureNotify with the client's place. Its frame window
// carries a shadow of its theme's margin around what it draws, a border on three sides and a title
// bar on top; weston 10 draws them this size, in device pixels, at every scale, and no property
// says otherwise, so they are assumed.
constexpr const char* kWestonName = "Weston WM";
constexpr int kWestonShadow = 32;
constexpr int kWestonBorder = 6;
constexpr int kWestonTitle = 27;

// The window manager's check window, which a manager taking over replaces.
xcb_window_t managerCheck(xcb_connection_t* c) {
    static const xcb_atom_t checkAtom = atom(c, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* check =
        xcb_get_property_reply(c, xcb_get_property(c, 0, rootOf(c), checkAtom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    xcb_window_t manager = XCB_WINDOW_NONE;
    if (check && check->format == 32 && xcb_get_property_value_length(check) >= 4)
        manager = *static_cast<const xcb_window_t*>(xcb_get_property_value(check));
    std::free(check);
    return manager;
}

// The name a manager's check window gives it.
std::string managerName(xcb_connection_t* c, xcb_window_t manager) {
    xcb_get_property_reply_t* name = xcb_get_property_reply(
        c, xcb_get_property(c, 0, manager, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64), nullptr);
    std::string named;
    if (name && name->format == 8)
        named.assign(static_cast<const char*>(xcb_get_property_value(name)),
                     static_cast<std::size_t>(xcb_get_property_value_length(name)));
    std::free(name);
    return named;
}

// The connection, where weston's window manager frames the windows on it. The frame is read at
// every look at a window's place, so the manager's name is read once per manager.
xcb_connection_t* underWeston() {
    xcb_connection_t* c = connection();
    if (!c)
        return nullptr;
    static xcb_window_t known = XCB_WINDOW_NONE;
    static bool weston = false;
    const xcb_window_t manager = managerCheck(c);
    if (manager != known) {
        known = manager;
        weston = manager != XCB_WINDOW_NONE && managerName(c, manager) == kWestonName;
    }
    return weston ? c : nullptr;
}

// A device pixel of the whole screen in the window's own pixels: Qt scales each monitor about its
// top-left corner.
QPoint fromDevice(const QWindow* window, int x, int y) {
    const QScreen* screen = window->screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = window->devicePixelRatio();
    return QPoint(origin.x() + qRound((x - origin.x()) / ratio), origin.y() + qRound((y - origin.y()) / ratio));
}

} // namespace

std::optional<QMargins> drawnMargins(const QWindow* window) {
    if (!underWeston())
        return std::nullopt;
    const qreal ratio = window ? window->devicePixelRatio() : qGuiApp->devicePixelRatio();
    const int border = qRound(kWestonBorder / ratio);
    return QMargins(border, qRound(kWestonTitle / ratio), border, border);
}

std::optional<QRect> drawnFrame(const QWindow* window) {
    xcb_connection_t* c = window ? underWeston() : nullptr;
    if (!c)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr);
    const xcb_window_t parent = tree ? tree->parent : xcb_window_t{XCB_WINDOW_NONE};
    const xcb_window_t root = tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
    std::free(tree);
    if (parent == XCB_WINDOW_NONE || parent == root)
        return std::nullopt; // not framed yet
    xcb_get_geometry_reply_t* size = xcb_get_geometry_reply(c, xcb_get_geometry(c, parent), nullptr);
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, parent, root, 0, 0), nullptr);
    std::optional<QRect> frame;
    if (size && at) {
        // The frame window less its shadow is the frame drawn.
        const int left = at->dst_x + kWestonShadow;
        const int top = at->dst_y + kWestonShadow;
        const int right = at->dst_x + size->width - kWestonShadow;
        const int bottom = at->dst_y + size->height - kWestonShadow;
        if (right > left && bottom > top)
            frame = QRect(fromDevice(window, left, top), fromDevice(window, right, bottom) - QPoint(1, 1));
    }
    std::free(size);
    std::free(at);
    return frame;
}

bool framedLater() {
    xcb_connection_t* c = connection();
    if (!c)
        return false;
    // A window manager is whoever redirects the root window's children to itself.
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, rootOf(c)), nullptr);
    const bool managed = reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    std::free(reply);
    return managed;
}

AfterFraming::AfterFraming(QWindow* window, std::function<void()> placed, std::function<void()> reframed)
    : window_(window), placed_(std::move(placed)), reframed_(std::move(reframed)) {
    xcb_connection_t* c = connection();
    id_ = static_cast<std::uint32_t>(window->winId());
    extentsAtom_ = atom(c, "_NET_FRAME_EXTENTS");
    // Asking the frame's size before mapping lets a manager that answers say it early.
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = id_;
    ask.type = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);

    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    QObject::connect(&quiet_, &QTimer::timeout, this, [this] { settled(); });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this, [this] { finish(); });
    deadline_.start(kDeadlineMs);
    qGuiApp->installNativeEventFilter(this);
}

AfterFraming::~AfterFraming() {
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

bool AfterFraming::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    bool moved = false;
    bool newFrame = false;
    switch (event->response_type & 0x7f) {
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == id_)
            mapped_ = moved = true;
        break;
    case XCB_REPARENT_NOTIFY:
        if (reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == id_)
            framed_ = moved = newFrame = true;
        break;
    case XCB_CONFIGURE_NOTIFY:
        moved = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window == id_;
        break;
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (property->window == id_ && property->atom == extentsAtom_)
            framed_ = moved = newFrame = true;
        break;
    }
    default: break;
    }
    if (done_) {
        // The game's own moves are no new frame; a new manager's reparenting and frame are.
        reframing_ = reframing_ || newFrame;
        if (moved && reframing_)
            quiet_.start();
        return false;
    }
    // Qt handles the event after this filter, so the window's own frame is read once quiet.
    if (moved && mapped_)
        quiet_.start();
    return false;
}

void AfterFraming::settled() {
    if (done_) {
        reframing_ = false;
        if (window_ && reframed_)
            reframed_();
        return;
    }
    if (!framed_) {
        // The frame's size may have been set before mapping, in answer to the request.
        xcb_connection_t* c = connection();
        framed_ = c && hasProperty(c, id_, extentsAtom_);
    }
    if (framed_)
        finish();
}

void AfterFraming::finish() {
    quiet_.stop();
    deadline_.stop();
    done_ = true;
    if (!placed_ || !window_)
        return;
    const std::function<void()> placed = std::move(placed_);
    placed_ = nullptr;
    placed();
}

} // namespace tk::detail
