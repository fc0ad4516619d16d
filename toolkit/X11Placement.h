// When a new window may be moved, and when a window manager has framed a shown window anew: the
// toolkit's X11 for placing its windows, which watches the window manager frame them.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

class QRect;
class QWindow;

namespace tk::detail {

// Whether a window shown now is framed and placed later, by an X11 window manager, rather than
// standing at once where it is put.
bool framedLater();

// A window manager that announces no frame, moves no window after mapping it, and puts the corner
// of the frame it draws where the window asked for its client area (weston's): the margins it
// draws around a window, in the window's own pixels (the application's, for a window not yet
// made). Nothing under any other manager, which
// announces its frame or lets Qt learn it.
std::optional<QMargins> drawnMargins(const QWindow* window);

// The frame such a manager drew around a shown window, in the window's own pixels of the whole
// screen, as it stands: the manager tells the window nothing of its place. Nothing under any other
// manager, or before the window is framed.
std::optional<QRect> drawnFrame(const QWindow* window);

// Watches an X11 window manager frame a window. Runs `placed` once, when the manager has framed
// and placed the new window: after the window is mapped, its frame is known (the manager set
// _NET_FRAME_EXTENTS or reparented it) and the manager has stopped moving it; or after a bounded
// wait, for a manager that says nothing. Then runs `reframed` each time the shown window gets a
// new frame (a new manager took over, or the manager framed it again when it was shown again),
// once the manager has stopped moving it. Made before the window is first shown, so that the
// frame's size is asked for before mapping.
class AfterFraming : public QObject, public QAbstractNativeEventFilter {
public:
    AfterFraming(QWindow* window, std::function<void()> placed, std::function<void()> reframed);
    ~AfterFraming() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void settled();
    void finish();

    QPointer<QWindow> window_;
    std::function<void()> placed_;
    std::function<void()> reframed_;
    std::uint32_t id_ = 0;
    std::uint32_t extentsAtom_ = 0;
    bool mapped_ = false;
    bool framed_ = false;
    bool done_ = false;      // placed_ has run; from now on a new frame runs reframed_
    bool reframing_ = false; // a new frame came since, and the manager is still moving the window
    QTimer quiet_;           // restarted by every move, new frame or reparenting after the mapping
    QTimer deadline_;        // for a manager that frames without saying so, or not at all
};

} // namespace tk::detail
