// The X11 behind the windows' places, through the xcb connection Qt already holds. Every reply xcb
// hands out is owned by a std::unique_ptr that frees it; the EWMH properties are read through
// libxcb-ewmh.
#include "X11Placement.h"

#include <QGuiApplication>
#include <QWindow>

#include <algorithm>

#include "X11PlacementConnection.h"

namespace tk::detail {

Connection* connection() {
    // Made once, on the first look, and kept for the application's life: the platform does not
    // change while it runs, and the windows look at their frames on every tick.
    static Connection* const made = []() -> Connection* {
        if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        return x11 && x11->connection() ? new Connection(x11->connection()) : nullptr;
    }();
    return made;
}

namespace {

// A window manager answers within a few milliseconds of each request; one that has gone quiet this
// long after the mapping has done its placing.
constexpr int kQuietMs = 200;
// A manager that never says it framed the window is taken to have placed it by then.
constexpr int kDeadlineMs = 2000;

// weston's window manager publishes nothing that locates its frame: no _NET_FRAME_EXTENTS, no
// ConfigureNotify with the client's place. Its frame window carries a shadow of its theme's margin
// around what it draws, a border on three sides and a title bar on top. The shadow is never drawn
// on, so it is assumed; the border and title are measured on the first window weston frames, and
// assumed, as weston 10 draws them in device pixels at every scale, only for a window asked for
// before that. Both in device pixels; the shadow is on every side.
constexpr int kWestonShadow = 32;
constexpr placement::Margins kWestonAssumed{6, 27, 6, 6}; // left, top, right, bottom

struct Geometry {
    placement::Box box; // on the root window
    xcb_window_t parent = XCB_WINDOW_NONE;
    bool ok = false;
};

// Where a window stands on the root window, and its parent: three requests, one wait.
Geometry geometryOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
    const auto at = xcb_translate_coordinates(c, window, root, 0, 0);
    const auto size = xcb_get_geometry(c, window);
    const auto tree = xcb_query_tree(c, window);
    const XcbReply<xcb_translate_coordinates_reply_t> atReply(xcb_translate_coordinates_reply(c, at, nullptr));
    const XcbReply<xcb_get_geometry_reply_t> sizeReply(xcb_get_geometry_reply(c, size, nullptr));
    const XcbReply<xcb_query_tree_reply_t> treeReply(xcb_query_tree_reply(c, tree, nullptr));
    Geometry g;
    if (!atReply || !sizeReply || !treeReply)
        return g;
    g.box = {atReply->dst_x, atReply->dst_y, sizeReply->width, sizeReply->height};
    g.parent = treeReply->parent;
    g.ok = true;
    return g;
}

placement::Margins between(const placement::Box& client, const placement::Box& frame) {
    return {std::max(0, client.x - frame.x), std::max(0, client.y - frame.y),
            std::max(0, static_cast<int>(frame.right() - client.right())),
            std::max(0, static_cast<int>(frame.bottom() - client.bottom()))};
}

} // namespace

bool onX11() { return connection() != nullptr; }

bool framedLater() {
    Connection* x = connection();
    if (!x)
        return false;
    // A window manager is whoever redirects the root window's children to itself.
    const XcbReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(x->get(), xcb_get_window_attributes(x->get(), x->root()), nullptr));
    return reply && (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

bool managerHonoursMoves() {
    Connection* x = connection();
    return !x || !x->underWeston();
}

std::optional<placement::Margins> westonMargins() {
    Connection* x = connection();
    if (!x || !x->underWeston())
        return std::nullopt;
    return x->measuredWeston ? *x->measuredWeston : kWestonAssumed;
}

X11Window::X11Window(QWindow* window) : window_(window), id_(static_cast<std::uint32_t>(window->winId())) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMs);
    QObject::connect(&quiet_, &QTimer::timeout, this, [this] { settled(); });
    deadline_.setSingleShot(true);
    QObject::connect(&deadline_, &QTimer::timeout, this, [this] { finish(); });
    qGuiApp->installNativeEventFilter(this);
}

X11Window::~X11Window() {
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
}

void X11Window::watchFraming(std::function<void()> placed, std::function<void()> reframed) {
    Connection* x = connection();
    if (!x)
        return;
    watching_ = true;
    placed_ = std::move(placed);
    reframed_ = std::move(reframed);
    // Watched again for a window shown again after a hide: the manager frames it anew.
    quiet_.stop();
    mapped_ = framed_ = done_ = reframing_ = false;
    dirty_ = true;
    // Asking the frame's size before mapping lets a manager that answers say it early.
    if (xcb_ewmh_connection_t* ewmh = x->ewmh()) {
        xcb_ewmh_request_frame_extents(ewmh, 0, id_);
        xcb_flush(x->get());
    }
    deadline_.start(kDeadlineMs);
}

// Asks the server where the window and its frame stand, after it said something changed.
void X11Window::refresh() {
    Connection* x = connection();
    if (!x || !dirty_)
        return;
    dirty_ = false;
    xcb_connection_t* c = x->get();
    const Geometry client = geometryOf(c, x->root(), id_);
    if (!client.ok)
        return;
    client_ = client.box;
    // The window that frames it: the root's child that holds it.
    xcb_window_t top = id_;
    Geometry frame = client;
    while (frame.ok && frame.parent != x->root() && frame.parent != XCB_WINDOW_NONE) {
        top = frame.parent;
        frame = geometryOf(c, x->root(), top);
    }
    if (top != id_ && top != watchedFrame_) {
        // The frame's own moves, which a manager need not tell the client of.
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, top, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        watchedFrame_ = top;
    }
    if (x->underWeston()) {
        if (top == id_ || !frame.ok) {
            margins_ = kWestonAssumed;
            return;
        }
        // The frame window less its shadow is the frame drawn.
        const placement::Box drawn{frame.box.x + kWestonShadow, frame.box.y + kWestonShadow,
                                   frame.box.width - 2 * kWestonShadow, frame.box.height - 2 * kWestonShadow};
        margins_ = between(client_, drawn);
        x->measuredWeston = margins_;
        return;
    }
    xcb_ewmh_get_extents_reply_t extents{};
    if (xcb_ewmh_connection_t* ewmh = x->ewmh();
        ewmh && xcb_ewmh_get_frame_extents_reply(ewmh, xcb_ewmh_get_frame_extents(ewmh, id_), &extents, nullptr)) {
        margins_ = {static_cast<int>(extents.left), static_cast<int>(extents.top), static_cast<int>(extents.right),
                    static_cast<int>(extents.bottom)};
        framed_ = true;
    } else {
        margins_ = top != id_ && frame.ok ? between(client_, frame.box) : placement::Margins{};
    }
}

placement::Box X11Window::frame() {
    refresh();
    return {client_.x - margins_.left, client_.y - margins_.top, client_.width + margins_.left + margins_.right,
            client_.height + margins_.top + margins_.bottom};
}

placement::Margins X11Window::margins() {
    refresh();
    return margins_;
}

void X11Window::moveFrame(placement::Point corner) {
    Connection* x = connection();
    if (!x)
        return;
    refresh();
    // The client's place on the root window, as Qt asks for it (static gravity).
    const std::int32_t at[] = {corner.x + margins_.left, corner.y + margins_.top};
    xcb_configure_window(x->get(), id_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, at);
    xcb_flush(x->get());
    dirty_ = true;
}

bool X11Window::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    Connection* x = connection();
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
    case XCB_CONFIGURE_NOTIFY: {
        const xcb_window_t w = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        moved = w == id_ || (watchedFrame_ != 0 && w == watchedFrame_);
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* property = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        const xcb_ewmh_connection_t* ewmh = x ? x->ewmh() : nullptr;
        if (ewmh && property->window == id_ && property->atom == ewmh->_NET_FRAME_EXTENTS)
            framed_ = moved = newFrame = true;
        else if (x && x->managerChanged(event))
            moved = true; // a new manager frames the window anew
        break;
    }
    default: break;
    }
    if (moved)
        dirty_ = true;
    if (!watching_)
        return false;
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

void X11Window::settled() {
    if (done_) {
        reframing_ = false;
        if (window_ && reframed_)
            reframed_();
        return;
    }
    if (!framed_) {
        // The frame's size may have been set before mapping, in answer to the request.
        dirty_ = true;
        refresh();
    }
    if (framed_)
        finish();
}

void X11Window::finish() {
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
