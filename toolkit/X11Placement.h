// When a new window may be moved: the toolkit's X11 for its windows, which waits for a window
// manager to frame and place a window before the game's position is applied to it.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>

class QWindow;

namespace tk::detail {

// Whether a window shown now is framed and placed later, by an X11 window manager, rather than
// standing at once where it is put.
bool framedLater();

// Runs a handler once, when the window manager has framed and placed a window: after the window
// is mapped, its frame is known (the manager set _NET_FRAME_EXTENTS or reparented it) and the
// manager has stopped moving it; or after a bounded wait, for a manager that says nothing. Made
// before the window is first shown, so that the frame's size is asked for before mapping.
class AfterFraming : public QObject, public QAbstractNativeEventFilter {
public:
    AfterFraming(QWindow* window, std::function<void()> handler);
    ~AfterFraming() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void settled();
    void finish();

    QPointer<QWindow> window_;
    std::function<void()> handler_;
    std::uint32_t id_ = 0;
    std::uint32_t extentsAtom_ = 0;
    bool mapped_ = false;
    bool framed_ = false;
    QTimer quiet_;    // restarted by every move, new frame or reparenting after the mapping
    QTimer deadline_; // for a manager that frames without saying so, or not at all
};

} // namespace tk::detail
