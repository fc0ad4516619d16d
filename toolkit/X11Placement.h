// The toolkit's X11 for placing its windows: the monitors and panels of the desktop, which window
// manager runs and whether it honours moves, each window's frame as it stands (kept from the X
// server's events, so that reading it asks the server nothing), moving a frame to a device pixel,
// and watching a window manager frame a new window.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Placement.h"

class QWindow;

namespace tk::detail {

// Whether the windows are on X11, through Qt's xcb connection.
bool onX11();

// Whether a window shown now is framed and placed later, by an X11 window manager, rather than
// standing at once where it is put.
bool framedLater();

// Whether the window manager moves a window where the program asks once it is mapped. weston's
// takes a place only when a window is made, and ignores later moves.
bool managerHonoursMoves();

// The monitors (RandR's, the primary among them; the whole screen as one where RandR says
// nothing) with their available areas, in the X server's device pixels. Asks the server, so it is
// for placing a window, never for a tick.
std::vector<placement::Monitor> x11Monitors();

// The margins weston's manager draws around a window it has not framed yet, in device pixels:
// those measured on a window it framed before, or else the sizes it is known to draw. Nothing
// under any other manager.
std::optional<placement::Margins> westonMargins();

// One window's frame on X11, kept from the server's events: its place and margins are asked again
// only after the server said something changed (the window was moved, resized, reparented or
// given new frame extents, or a new manager took over), so reading them on every tick costs no
// round trip. Made once the native window exists, before it is first mapped.
class X11Window : public QObject, public QAbstractNativeEventFilter {
public:
    explicit X11Window(QWindow* window);
    ~X11Window() override;
    X11Window(const X11Window&) = delete;
    X11Window& operator=(const X11Window&) = delete;

    // Under a window manager: runs `placed` once, when the manager has framed and placed the new
    // window: after the mapping, once its frame is known (_NET_FRAME_EXTENTS or the reparenting)
    // and the manager has stopped moving it, or after a bounded wait for a manager that says
    // nothing. Then runs `reframed` each time the shown window gets a new frame (a new manager took
    // over, or the manager framed it again while it was shown), once it holds still. Asks the
    // manager for the frame's size first, so that one that answers says it before the mapping.
    // Called again before a hidden window is mapped again, it watches that mapping as the first.
    void watchFraming(std::function<void()> placed, std::function<void()> reframed);

    // The whole frame on the screen in device pixels, and its margins around the client area.
    placement::Box frame();
    placement::Margins margins();
    // Moves the window so that its frame's corner stands at this device pixel.
    void moveFrame(placement::Point corner);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void refresh();
    void settled();
    void finish();

    QPointer<QWindow> window_;
    std::uint32_t id_ = 0;
    std::uint32_t watchedFrame_ = 0; // weston's frame window, whose moves the client is not told of
    bool dirty_ = true;
    placement::Box client_;
    placement::Margins margins_;

    bool watching_ = false;
    std::function<void()> placed_;
    std::function<void()> reframed_;
    bool mapped_ = false;
    bool framed_ = false;
    bool done_ = false;      // placed_ has run; from now on a new frame runs reframed_
    bool reframing_ = false; // a new frame came since, and the manager is still moving the window
    QTimer quiet_;           // restarted by every move, new frame or reparenting after the mapping
    QTimer deadline_;        // for a manager that frames without saying so, or not at all
};

} // namespace tk::detail
