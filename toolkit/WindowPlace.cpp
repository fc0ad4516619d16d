// A window's place on the screen: what it asks for before it is mapped, where it goes once the
// window system has framed it, and its Left, Top, Width and Height. The geometry is Placement.cpp's;
// this file gathers its inputs and moves the window. On X11 it works in the X server's device
// pixels, from the window's frame as X11Placement.cpp keeps it; elsewhere in Qt's own pixels.
#include "Window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

#include "Placement.h"
#include "WindowParts.h"

namespace tk {

using placement::areaFor;
using placement::askedFrame;
using placement::Box;
using placement::Margins;
using placement::Monitor;
using placement::origin;
using placement::placedFrame;
using placement::Size;
using placement::toDevice;
using placement::toLogical;
using placement::Wanted;
using placement::within;

namespace {

Box boxOf(const QRect& r) {
    return {r.x(), r.y(), static_cast<int>(static_cast<long long>(r.right()) - r.left() + 1),
            static_cast<int>(static_cast<long long>(r.bottom()) - r.top() + 1)};
}

// Device pixels to one of Qt's: the scale Qt draws the window at, on X11; elsewhere the placement
// works in Qt's pixels themselves.
double scaleOf(const QWidget* w) {
    if (!detail::onX11())
        return 1;
    const QWindow* window = w->windowHandle();
    return window ? window->devicePixelRatio() : qGuiApp->devicePixelRatio();
}

// The corner Qt scales a point about: that of the monitor that holds it (given in Qt's pixels, or
// in device pixels at `scale`), or else the primary's. Qt's own list of monitors, so no round trip.
QPoint cornerAt(double x, double y, double scale) {
    const QScreen* nearest = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const double right = g.x() + g.width() * scale, bottom = g.y() + g.height() * scale;
        if (x >= g.x() && y >= g.y() && x < right && y < bottom) {
            nearest = screen;
            break;
        }
    }
    return nearest ? nearest->geometry().topLeft() : QPoint();
}

// The monitors and their available areas, as the window system has them now.
std::vector<Monitor> monitorsNow() {
    if (detail::onX11())
        return detail::x11Monitors();
    std::vector<Monitor> monitors;
    for (const QScreen* screen : QGuiApplication::screens())
        monitors.push_back({boxOf(screen->geometry()), screen == QGuiApplication::primaryScreen(),
                            boxOf(screen->availableGeometry())});
    return monitors;
}

// A hidden window's frame is where it stood when it was hidden, and where it will come back.
bool hiddenAway(const detail::Built& b) { return b.hiddenFrame && !b.widget->isVisible(); }

Box frameOf(const detail::Built& b) {
    if (hiddenAway(b))
        return *b.hiddenFrame;
    if (b.x11)
        return b.x11->frame();
    const QWidget* w = b.widget.get();
    const QWindow* window = w->windowHandle();
    return boxOf(window && w->isVisible() ? window->frameGeometry() : w->frameGeometry());
}

Margins marginsOf(const detail::Built& b) {
    if (hiddenAway(b))
        return b.hiddenMargins;
    if (b.x11)
        return b.x11->margins();
    const QWindow* window = b.widget->windowHandle();
    const QMargins m = window ? window->frameMargins() : QMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

void moveTo(detail::Built& b, placement::Point at) {
    if (hiddenAway(b)) {
        b.hiddenFrame->x = at.x;
        b.hiddenFrame->y = at.y;
        return;
    }
    if (b.x11) {
        b.x11->moveFrame(at);
        return;
    }
    QWidget* w = b.widget.get();
    const Margins m = marginsOf(b);
    const auto sum = [](long long a, long long c) {
        return static_cast<int>(
            std::clamp<long long>(a + c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    w->setGeometry(QRect(QPoint(sum(at.x, m.left), sum(at.y, m.top)), w->size()));
}

int deviceOf(double logical, int corner, double scale) { return toDevice(logical, corner, scale); }

} // namespace

// What the game asks of this window's place, in the placement's pixels. `hint` is a point near
// where the window stands, which picks the monitor a coordinate set in twips is scaled on.
static Wanted wantedOf(const WindowLayout& layout, const detail::Built& b, const std::optional<Box>& from, double scale,
                       placement::Point hint) {
    Wanted wanted;
    if (layout.clientAt)
        wanted.client = placement::Point{static_cast<int>(std::lround(detail::px(layout.clientAt->x) * scale)),
                                         static_cast<int>(std::lround(detail::px(layout.clientAt->y) * scale))};
    wanted.from = from;
    const placement::Point near = from ? from->corner() : hint;
    const QPoint corner = cornerAt(near.x, near.y, scale);
    const double nearX = toLogical(near.x, corner.x(), scale), nearY = toLogical(near.y, corner.y(), scale);
    if (b.pendingLeft) {
        const double x = *b.pendingLeft / kTwipsPerPixel;
        wanted.left = deviceOf(x, cornerAt(x, nearY, 1).x(), scale);
    }
    if (b.pendingTop) {
        const double y = *b.pendingTop / kTwipsPerPixel;
        wanted.top = deviceOf(y, cornerAt(nearX, y, 1).y(), scale);
    }
    return wanted;
}

// Asks the window manager for the window's place before the window is mapped, as the placement
// says: a window with a fixed place always, and a window shown again after a hide, for the place
// it had then; one whose Load handler set a coordinate only under a manager that takes no later
// move (its free coordinate then the window's it is measured from). At the first showing nothing
// of this window's frame is known yet: it is taken to be as large as that window's, or as the one
// a manager that announces none draws; shown again, it is the frame it had.
void Window::askPlace() {
    QWidget* w = built_->widget.get();
    const double scale = scaleOf(w);
    const std::optional<Box> from = built_->placedFrom && built_->placedFrom->built_
                                        ? std::optional(frameOf(*built_->placedFrom->built_))
                                        : std::nullopt;
    const std::optional<Margins> drawn = detail::westonMargins();
    const Margins margins = drawn                 ? *drawn
                            : built_->hiddenFrame ? built_->hiddenMargins
                            : from                ? marginsOf(*built_->placedFrom->built_)
                                                  : Margins{};
    const Size client{static_cast<int>(std::lround(w->width() * scale)),
                      static_cast<int>(std::lround(w->height() * scale))};
    const std::vector<Monitor> monitors = monitorsNow();
    Wanted wanted = wantedOf(layout_, *built_, from, scale, origin(monitors));
    if (built_->hiddenFrame)
        wanted.last = built_->hiddenFrame->corner();
    const std::optional<placement::Point> asked =
        askedFrame(monitors, wanted, client, margins, detail::managerHonoursMoves());
    if (!asked)
        return;
    // A manager that honours moves puts the client area where it asks to stand; weston's puts its
    // frame's corner there, and takes a window that asks for the screen's corner for one that asks
    // for no place: it stands a pixel aside instead.
    placement::Point at = *asked;
    if (!drawn)
        at = {at.x + margins.left, at.y + margins.top};
    else if (at == placement::Point{})
        at.x = 1;
    const QPoint corner = cornerAt(at.x, at.y, scale);
    const QRect rect(QPoint(static_cast<int>(std::lround(toLogical(at.x, corner.x(), scale))),
                            static_cast<int>(std::lround(toLogical(at.y, corner.y(), scale)))),
                     w->size());
    w->setGeometry(rect);
    // A window mapped before is told through its native window too: Qt passes the place on to the
    // manager only for a window whose place was set on it, and the widget passes on none that has
    // not changed since.
    if (QWindow* window = w->windowHandle())
        window->setGeometry(rect);
}

// Applies the place the game wants now that the window system has placed the window, frame
// included: the coordinate that was not set stays where the window system put it, the layout's
// place is the client area's, and the whole frame is kept on its monitor's available area.
void Window::place() {
    // Hidden again before the window system placed it: it is placed when it is next shown.
    if (!built_->widget->isVisible())
        return;
    const Box framed = frameOf(*built_);
    const std::optional<Box> from = built_->placedFrom && built_->placedFrom->built_
                                        ? std::optional(frameOf(*built_->placedFrom->built_))
                                        : std::nullopt;
    Wanted wanted = wantedOf(layout_, *built_, from, scaleOf(built_->widget.get()), framed.corner());
    if (built_->hiddenFrame)
        wanted.last = built_->hiddenFrame->corner();
    const placement::Point at = placedFrame(monitorsNow(), wanted, framed, marginsOf(*built_));
    // A window the game leaves where the window system put it is not moved at all.
    if (!(at == framed.corner()))
        moveTo(*built_, at);
    built_->pendingLeft.reset();
    built_->pendingTop.reset();
    built_->hiddenFrame.reset();
    built_->placed = true;
}

// Where the window stands as it is hidden is where it comes back when shown again. One hidden
// before the window system placed it keeps the place it was to have.
void Window::rememberPlace() {
    if (!built_->widget->isVisible() || !built_->placed)
        return;
    built_->hiddenFrame = frameOf(*built_);
    built_->hiddenMargins = marginsOf(*built_);
}

// A shown window framed anew, by a window manager that took over, is kept on the screen by the
// same rule as at its first placing, and not moved otherwise.
void Window::keepOnScreen() {
    if (!built_->widget->isVisible())
        return;
    const Box frame = frameOf(*built_);
    Wanted wanted;
    if (built_->placedFrom && built_->placedFrom->built_)
        wanted.from = frameOf(*built_->placedFrom->built_);
    const placement::Point at = within(frame.corner(), frame.size(), areaFor(monitorsNow(), wanted, frame.corner()));
    if (!(at == frame.corner()))
        moveTo(*built_, at);
}

// The frame's numbers in twips, read unrounded from its device pixels: a window's right edge,
// Left plus Width, is the device pixel where the next window may begin.
Twips Window::left() const {
    if (!built_)
        return 0;
    if (built_->pendingLeft)
        return *built_->pendingLeft;
    const Box f = frameOf(*built_);
    const double scale = scaleOf(built_->widget.get());
    return static_cast<Twips>(toLogical(f.x, cornerAt(f.x, f.y, scale).x(), scale) * kTwipsPerPixel);
}

Twips Window::top() const {
    if (!built_)
        return 0;
    if (built_->pendingTop)
        return *built_->pendingTop;
    const Box f = frameOf(*built_);
    const double scale = scaleOf(built_->widget.get());
    return static_cast<Twips>(toLogical(f.y, cornerAt(f.x, f.y, scale).y(), scale) * kTwipsPerPixel);
}

Twips Window::width() const {
    return built_ ? static_cast<Twips>(frameOf(*built_).width / scaleOf(built_->widget.get()) * kTwipsPerPixel) : 0;
}

Twips Window::height() const {
    return built_ ? static_cast<Twips>(frameOf(*built_).height / scaleOf(built_->widget.get()) * kTwipsPerPixel) : 0;
}

void Window::setLeft(Twips left) {
    if (!built_)
        return;
    if (!built_->placed) {
        built_->pendingLeft = left;
        return;
    }
    const Box f = frameOf(*built_);
    const double scale = scaleOf(built_->widget.get());
    const double x = left / kTwipsPerPixel;
    const QPoint corner = cornerAt(f.x, f.y, scale);
    moveTo(*built_, {deviceOf(x, cornerAt(x, toLogical(f.y, corner.y(), scale), 1).x(), scale), f.y});
}

void Window::setTop(Twips top) {
    if (!built_)
        return;
    if (!built_->placed) {
        built_->pendingTop = top;
        return;
    }
    const Box f = frameOf(*built_);
    const double scale = scaleOf(built_->widget.get());
    const double y = top / kTwipsPerPixel;
    const QPoint corner = cornerAt(f.x, f.y, scale);
    moveTo(*built_, {f.x, deviceOf(y, cornerAt(toLogical(f.x, corner.x(), scale), y, 1).y(), scale)});
}

} // namespace tk
