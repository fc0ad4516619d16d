// Windows built from their layout tables, and the controls' twips-to-pixels placing.
#include "Window.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <limits>

#include "Host.h"
#include "Look.h"
#include "PictureData.h"
#include "Widgets.h"
#include "Words.h"
#include "X11Placement.h"

namespace tk {

using detail::px;

// ---- Window ----

namespace detail {

struct WidgetDeleter {
    void operator()(WindowWidget* widget) const {
        widget->hide();
        widget->deleteLater(); // the widget may be inside its own close event
    }
};

struct ControlMaker {
    template <class T, class... Args> static std::unique_ptr<T> make(Args&&... args) {
        return std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    }
};

struct Built {
    std::unique_ptr<WindowWidget, WidgetDeleter> widget;
    std::map<std::string, std::unique_ptr<Image>> images;
    std::map<std::string, std::unique_ptr<Button>> buttons;
    std::map<std::string, std::unique_ptr<Timer>> timers;
    std::map<std::string, std::unique_ptr<Slider>> sliders;
    std::map<std::string, std::unique_ptr<ImageList>> imageLists;
    std::map<std::string, QWidget*> focusable; // by name, for focusedControl()
    std::vector<ImageWidget*> imagesMade;      // in the order they were made
    std::vector<QWidget*> tabOrder;            // the layout's keyboard order
    std::vector<QWidget*> keyboardOrder;       // that, and the pictures that answer a click
    // A position asked for before the window system has placed the window.
    std::optional<Twips> pendingLeft, pendingTop;
    // The window this one's place is measured from: it stands on that window's monitor.
    const Window* placedFrom = nullptr;
    bool everShown = false;
    bool placed = false; // the window system has placed it on the screen, frame and all
    // Declared last, so it goes before the widget it watches.
    std::unique_ptr<AfterFraming> placing;
};

} // namespace detail

namespace {

QColor colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Every window has a fixed size, so its words must have fixed sizes too: buttons and labels that
// name no font of their own take the toolkit's, never the desktop's, and the generic sans-serif
// family is the same face. Arial and Times New Roman are the families the layouts were drawn
// with; Liberation Sans and Serif stand in for them with the same widths.
constexpr const char* kSansFamily = "Arial";
constexpr int kDefaultPoints = 9; // "Кормить" and "Умереть" keep some room in a 57-pixel button

QFont font(const Font& f) {
    const bool sans = f.family.empty() || f.family == "Sans Serif" || f.family == kSansFamily;
    QFont qfont(sans ? QString(kSansFamily) : QString::fromStdString(f.family), f.points);
    qfont.setBold(f.bold);
    qfont.setStyleHint(sans ? QFont::SansSerif : QFont::Serif);
    return qfont;
}

QFont defaultFont() { return font(Font{{}, kDefaultPoints, false}); }

// The outer rectangle, frame included. The window's own margins are asked afresh, since a window
// manager frames a window some time after it was first shown.
QRect outer(const QWidget* w) {
    if (const QWindow* window = w->windowHandle(); window && w->isVisible()) {
        if (const std::optional<QRect> drawn = detail::drawnFrame(window))
            return *drawn;
        return window->frameGeometry();
    }
    return w->frameGeometry();
}

// The frame's margins around the client area: those a manager that announces none will draw, or
// else those Qt has learnt.
QMargins marginsOf(const QWidget* w) {
    const QWindow* window = w->windowHandle();
    if (const std::optional<QMargins> drawn = detail::drawnMargins(window))
        return *drawn;
    return window ? window->frameMargins() : QMargins();
}

// A sum of pixel coordinates, kept within what an int holds: a screen or a frame whose
// geometry Qt could not scale (at a scale it cannot map) stands at the ends of the int range, and
// the placement must not overflow on the way to clamping it. Sizes are taken from the corners in
// 64 bits for the same reason, as QRect's own width() would overflow there.
int pixelSum(long long a, long long b, long long c = 0) {
    return static_cast<int>(
        std::clamp<long long>(a + b + c, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
long long widthOf(const QRect& r) { return static_cast<long long>(r.right()) - r.left() + 1; }
long long heightOf(const QRect& r) { return static_cast<long long>(r.bottom()) - r.top() + 1; }

// The least move that brings the frame at `at` wholly into an area; where the frame is larger
// than the area, its top-left corner is the part kept on it.
QPoint within(QPoint at, const QRect& frame, const QRect& area) {
    return QPoint(std::max(area.left(), std::min(at.x(), pixelSum(area.right(), 1, -widthOf(frame)))),
                  std::max(area.top(), std::min(at.y(), pixelSum(area.bottom(), 1, -heightOf(frame)))));
}

// The monitor that holds a point of the whole screen, or else the one nearest to it.
const QScreen* monitorAt(QPoint point) {
    const QScreen* nearest = nullptr;
    double best = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        if (area.contains(point))
            return screen;
        const long long dx = std::max<long long>(
            {static_cast<long long>(area.left()) - point.x(), 0, static_cast<long long>(point.x()) - area.right()});
        const long long dy = std::max<long long>(
            {static_cast<long long>(area.top()) - point.y(), 0, static_cast<long long>(point.y()) - area.bottom()});
        const double distance = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
        if (!nearest || distance < best) {
            nearest = screen;
            best = distance;
        }
    }
    return nearest;
}

// Moves a window so that its frame's top-left corner lands on a point of the screen.
void moveFrame(QWidget* w, QPoint frameAt) {
    const QMargins margins = marginsOf(w);
    w->setGeometry(
        QRect(QPoint(pixelSum(frameAt.x(), margins.left()), pixelSum(frameAt.y(), margins.top())), w->size()));
}

template <class T> T* find(const std::map<std::string, std::unique_ptr<T>>& controls, const std::string& name) {
    auto it = controls.find(nameKey(name));
    return it == controls.end() ? nullptr : it->second.get();
}

template <class T> T& get(T* control, const std::string& name) {
    if (!control)
        throw Failure(filledIn(translated("Failure", "The window has no control %1"), {name}));
    return *control;
}

} // namespace

Window::Window(Host& host, WindowLayout layout) : host_(host), layout_(std::move(layout)) {
    host_.registerWindow(this);
    build();
}

Window::~Window() { host_.unregisterWindow(this); }

namespace {

// What the makers of the controls fill in: the window's controls by name and its keyboard order.
struct Making {
    Host& host;
    detail::Built& built;
    QWidget* window;
    std::vector<std::pair<int, QWidget*>> tabOrder;
};

QRect pixels(const Rect& place) { return QRect(px(place.left), px(place.top), px(place.width), px(place.height)); }

// Into the keyboard order, by name for focusedControl().
void takesFocus(Making& m, const ControlRow& c, QWidget* widget) {
    m.tabOrder.emplace_back(c.tabIndex, widget);
    m.built.focusable[nameKey(c.name)] = widget;
}

QWidget* makeImage(Making& m, const ControlRow& c) {
    auto* image = new detail::ImageWidget(m.window);
    auto control = detail::ControlMaker::make<Image>(image, c.place, c.stretch, c.visible, c.border);
    if (!c.picture.empty())
        control->setPicture(layoutPicture(c.picture));
    else
        image->show(Picture(), c.stretch, c.border);
    m.built.images[nameKey(c.name)] = std::move(control);
    m.built.imagesMade.push_back(image);
    if (c.tabIndex >= 0) {
        image->setFocusPolicy(Qt::TabFocus);
        takesFocus(m, c, image);
    }
    return image;
}

QWidget* makeButton(Making& m, const ControlRow& c) {
    auto* button = new detail::ButtonWidget(m.window);
    button->setText(QString::fromStdString(c.text));
    if (!c.picture.empty()) {
        const Picture picture = layoutPicture(c.picture); // held while its pixels are used
        button->setPicture(picture.data()->pixmap);
    }
    button->setGeometry(pixels(c.place));
    button->setEnabled(c.enabled);
    m.built.buttons[nameKey(c.name)] = detail::ControlMaker::make<Button>(button);
    takesFocus(m, c, button);
    return button;
}

QWidget* makeLabel(Making& m, const ControlRow& c) {
    auto* label = new detail::LabelWidget(QString::fromStdString(c.text), m.window);
    label->setGeometry(pixels(c.place));
    if (c.background) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, colour(*c.background));
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget* makeSlider(Making& m, const ControlRow& c) {
    auto* slider = new detail::SliderWidget(m.window);
    slider->setGeometry(pixels(c.place));
    m.built.sliders[nameKey(c.name)] = detail::ControlMaker::make<Slider>(slider);
    return slider;
}

QWidget* makeShape(Making& m, const ControlRow& c) {
    auto* shape = new detail::ShapeWidget(m.window);
    shape->setGeometry(pixels(c.place));
    return shape;
}

QWidget* makeLine(Making& m, const ControlRow& c) {
    return new detail::LineWidget(m.window, QPoint(px(c.place.left), px(c.place.top)),
                                  QPoint(px(c.place.width), px(c.place.height)));
}

QWidget* makeTimer(Making& m, const ControlRow& c) {
    m.built.timers[nameKey(c.name)] = std::make_unique<Timer>(m.host, c.intervalMs);
    return nullptr;
}

QWidget* makeImageList(Making& m, const ControlRow& c) {
    m.built.imageLists[nameKey(c.name)] = std::make_unique<ImageList>();
    return nullptr;
}

// The widget of a row, or nullptr for the controls that are not seen.
QWidget* make(Making& m, const ControlRow& c) {
    switch (c.kind) {
    case Kind::Image: return makeImage(m, c);
    case Kind::Button: return makeButton(m, c);
    case Kind::Label: return makeLabel(m, c);
    case Kind::Slider: return makeSlider(m, c);
    case Kind::Shape: return makeShape(m, c);
    case Kind::Line: return makeLine(m, c);
    case Kind::Timer: return makeTimer(m, c);
    case Kind::ImageList: return makeImageList(m, c);
    }
    return nullptr;
}

// What every seen control takes from its row: its name, font, tooltip and spoken name.
void describe(QWidget* made, const ControlRow& c) {
    made->setObjectName(QString::fromStdString(c.name));
    if (c.font)
        made->setFont(font(*c.font));
    else if (c.kind == Kind::Button || c.kind == Kind::Label)
        made->setFont(defaultFont());
    if (!c.tooltip.empty())
        made->setToolTip(QString::fromStdString(c.tooltip));
    if (!c.spokenName.empty())
        made->setAccessibleName(QString::fromStdString(c.spokenName));
}

} // namespace

void Window::build() {
    detail::describeToScreenReaders();
    detail::useGameLook();
    auto built = std::make_unique<detail::Built>();
    built->widget.reset(new detail::WindowWidget(*this));
    QWidget* w = built->widget.get();
    w->setObjectName(QString::fromStdString(layout_.name));
    w->setWindowTitle(QString::fromStdString(layout_.caption));
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour(layout_.background));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
    w->setFixedSize(px(layout_.clientWidth), px(layout_.clientHeight));
    // A window of fixed size offers no maximise button: the window manager reads it in the hints
    // (_MOTIF_WM_HINTS) that Qt makes of these flags, beside the equal least and largest sizes.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (layout_.clientAt)
        w->setGeometry(px(layout_.clientAt->x), px(layout_.clientAt->y), px(layout_.clientWidth),
                       px(layout_.clientHeight));
    if (!layout_.icon.empty()) {
        const QIcon icon(layoutPicture(layout_.icon).data()->pixmap);
        w->setWindowIcon(icon);
        // The first window's icon is the program's too, so a failure dialog has the pet in its
        // title bar like the game's own windows.
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(icon);
    }

    // Widgets made later lie on top, so the table is built from its last row up: the first row is
    // drawn over the others.
    Making making{host_, *built, w, {}};
    for (auto row = layout_.controls.rbegin(); row != layout_.controls.rend(); ++row)
        if (QWidget* made = make(making, *row))
            describe(made, *row);

    // Tab order: by tab index where the layout gives one, else in the order the rows were built.
    auto& tabOrder = making.tabOrder;
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) {
        const int ia = a.first < 0 ? 1 << 20 : a.first;
        const int ib = b.first < 0 ? 1 << 20 : b.first;
        return ia < ib;
    });
    for (const auto& entry : tabOrder)
        built->tabOrder.push_back(entry.second);

    built_ = std::move(built);
    bindClicks();
}

void Window::bindClicks() {
    for (const auto& [name, handler] : clicks_)
        bindClick(name, handler);
    orderTabs();
}

void Window::bindClick(const std::string& name, const std::function<void()>& handler) {
    if (auto it = built_->images.find(name); it != built_->images.end())
        static_cast<detail::ImageWidget*>(it->second->widget())->clicked = [this, handler] { host_.handle(handler); };
    if (auto it = built_->buttons.find(name); it != built_->buttons.end()) {
        auto* button = static_cast<detail::ButtonWidget*>(it->second->widget());
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QPushButton::clicked, button, [this, handler] { host_.handle(handler); });
    }
}

// A picture that answers a click takes the keyboard focus too, so that a player without a mouse
// can click it with Space or Return. Those the layout gives no tab index follow the layout's order,
// in reading order: top to bottom, left to right.
void Window::orderTabs() {
    std::vector<QWidget*> order = built_->tabOrder;
    std::vector<detail::ImageWidget*> pictures;
    for (detail::ImageWidget* image : built_->imagesMade)
        if (image->clicked && std::find(order.begin(), order.end(), image) == order.end())
            pictures.push_back(image);
    std::stable_sort(pictures.begin(), pictures.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (detail::ImageWidget* image : pictures) {
        image->setFocusPolicy(Qt::TabFocus);
        built_->focusable[nameKey(image->objectName().toStdString())] = image;
        order.push_back(image);
    }
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    built_->keyboardOrder = order;
}

bool Window::focusEndOfTabOrder(bool first) {
    const std::vector<QWidget*>& order = built_->keyboardOrder;
    const auto takes = [](QWidget* w) { return w->isEnabled() && w->isVisible(); };
    QWidget* to = nullptr;
    if (first) {
        if (auto it = std::find_if(order.begin(), order.end(), takes); it != order.end())
            to = *it;
    } else if (auto it = std::find_if(order.rbegin(), order.rend(), takes); it != order.rend()) {
        to = *it;
    }
    if (!to)
        return false;
    // The keyboard moved the focus: the focus frame shows.
    built_->widget->setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(first ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Window::onClick(const std::string& control, std::function<void()> handler) {
    const std::string name = nameKey(control);
    if (!built_->images.count(name) && !built_->buttons.count(name))
        throw Failure(filledIn(translated("Failure", "The window has no control %1 to click"), {control}));
    // Only this control is bound again; a picture that now answers a click joins the tab order.
    bindClick(name, clicks_[name] = std::move(handler));
    if (built_->images.count(name))
        orderTabs();
}

Image* Window::findImage(const std::string& name) const { return built_ ? find(built_->images, name) : nullptr; }
Button* Window::findButton(const std::string& name) const { return built_ ? find(built_->buttons, name) : nullptr; }
Timer* Window::findTimer(const std::string& name) const { return built_ ? find(built_->timers, name) : nullptr; }
Slider* Window::findSlider(const std::string& name) const { return built_ ? find(built_->sliders, name) : nullptr; }
ImageList* Window::findImageList(const std::string& name) const {
    return built_ ? find(built_->imageLists, name) : nullptr;
}
Image& Window::image(const std::string& name) const { return get(findImage(name), name); }
Button& Window::button(const std::string& name) const { return get(findButton(name), name); }
Timer& Window::timer(const std::string& name) const { return get(findTimer(name), name); }

void Window::show() {
    if (host_.ended())
        return;
    if (!built_)
        build();
    if (!loaded_) {
        loaded_ = true;
        host_.handle(onLoad);
        if (host_.ended())
            return;
        // The timers that the layout enables start once the window is loaded.
        for (const ControlRow& c : layout_.controls)
            if (c.kind == Kind::Timer && c.enabled)
                timer(c.name).setEnabled(true);
    }
    QWidget* w = built_->widget.get();
    const bool first = !built_->everShown;
    built_->everShown = true;
    // The focus frame shows once the keyboard has moved the focus in this showing, not before.
    if (!w->isVisible())
        w->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // A window manager frames and places a new window on its own time; the window's place is
    // settled once it has. Elsewhere the window stands where it is shown.
    if (first && detail::framedLater()) {
        // Before the native window exists: a manager that places a window once takes the
        // position it was made at, and no later move or hint.
        askPlace();
        w->winId(); // the window must exist to ask for its frame before it is mapped
        // A game that has ended behind its message leaves its windows where they are.
        built_->placing = std::make_unique<detail::AfterFraming>(
            w->windowHandle(),
            [this] {
                if (!host_.ended())
                    place();
            },
            [this] {
                if (!host_.ended())
                    keepOnScreen();
            });
    }
    w->show();
    if (first) {
        if (!built_->placing)
            place();
        if (!built_->tabOrder.empty())
            built_->tabOrder.front()->setFocus(Qt::TabFocusReason);
    }
}

void Window::setPlacedFrom(const Window& other) {
    if (built_)
        built_->placedFrom = &other;
}

// The available area that keeps a frame on the screen: that of the monitor of the window it is
// placed from, or else of the monitor that holds the frame's top-left corner (the nearest where
// none does), so that a frame one monitor can hold never straddles two.
QRect Window::areaFor(const QRect& frame) const {
    const QWidget* from = built_->placedFrom ? built_->placedFrom->widget() : nullptr;
    const QScreen* monitor = monitorAt(from ? outer(from).center() : frame.topLeft());
    return monitor ? monitor->availableGeometry() : frame;
}

// Where the game wants the frame's top-left corner: the layout's place of the client area, less
// the frame's margins, and the position the Load handler set; a coordinate neither sets is
// `otherwise`'s.
QPoint Window::wantedFrame(QPoint otherwise, const QMargins& margins) const {
    QPoint at = otherwise;
    if (layout_.clientAt)
        at = QPoint(pixelSum(px(layout_.clientAt->x), -static_cast<long long>(margins.left())),
                    pixelSum(px(layout_.clientAt->y), -static_cast<long long>(margins.top())));
    if (built_->pendingLeft)
        at.setX(px(*built_->pendingLeft));
    if (built_->pendingTop)
        at.setY(px(*built_->pendingTop));
    return at;
}

// Asks a window manager for the window's place before the window is made and mapped, so that a
// manager that takes the position a window is made at and ignores later moves puts it where the
// game says: the client area's position, which Qt also writes into WM_NORMAL_HINTS with the
// user-position flag. Nothing of this window's frame is known yet, so the frame is taken to be as
// large as that of the window it is placed from, or as the one a manager that announces none will
// draw; a coordinate the game did not set is that window's. A window the game leaves to the window
// system asks for nothing.
void Window::askPlace() {
    QWidget* w = built_->widget.get();
    if (!layout_.clientAt && !built_->pendingLeft && !built_->pendingTop)
        return;
    const QWidget* from = built_->placedFrom ? built_->placedFrom->widget() : nullptr;
    const std::optional<QMargins> drawn = detail::drawnMargins(w->windowHandle());
    const QMargins margins = drawn ? *drawn : from ? marginsOf(from) : QMargins();
    QPoint at = wantedFrame(from ? outer(from).topLeft() : w->geometry().topLeft(), margins);
    const QRect frame(at, w->size().grownBy(margins));
    at = within(at, frame, areaFor(frame));
    // Such a manager puts its frame's corner where the client area asks to stand, and takes a
    // window that asks for the screen's corner for one that asks for no place: it stands a pixel
    // aside instead.
    if (!drawn)
        at = QPoint(pixelSum(at.x(), margins.left()), pixelSum(at.y(), margins.top()));
    else if (at.isNull())
        at.setX(1);
    w->setGeometry(QRect(at, w->size()));
}

// Applies a position set before the first showing, and the layout's own, now that the window
// system has placed the window, frame included: the coordinate that was not set stays where the
// window system put it, the layout's place is the client area's, and the whole frame is kept on
// its monitor's available area, moved in by the least distance where it would stand off it.
void Window::place() {
    QWidget* w = built_->widget.get();
    const QRect frame = outer(w);
    QPoint at = wantedFrame(frame.topLeft(), marginsOf(w));
    at = within(at, frame, areaFor(QRect(at, frame.size())));
    // A window the game leaves where the window system put it is not moved at all.
    if (at != frame.topLeft())
        moveFrame(w, at);
    built_->pendingLeft.reset();
    built_->pendingTop.reset();
    built_->placed = true;
}

// A shown window framed anew, by a window manager that took over, is kept on the screen by the
// same rule as at its first placing, and not moved otherwise.
void Window::keepOnScreen() {
    QWidget* w = built_->widget.get();
    if (!w->isVisible())
        return;
    const QRect frame = outer(w);
    const QPoint at = within(frame.topLeft(), frame, areaFor(frame));
    if (at != frame.topLeft())
        moveFrame(w, at);
}

void Window::hide() {
    if (built_)
        built_->widget->hide();
}

bool Window::visible() const { return built_ && built_->widget->isVisible(); }

Twips Window::left() const {
    if (built_ && built_->pendingLeft)
        return *built_->pendingLeft;
    return built_ ? static_cast<Twips>(outer(built_->widget.get()).x()) * kTwipsPerPixel : 0;
}
Twips Window::top() const {
    if (built_ && built_->pendingTop)
        return *built_->pendingTop;
    return built_ ? static_cast<Twips>(outer(built_->widget.get()).y()) * kTwipsPerPixel : 0;
}
Twips Window::width() const {
    return built_ ? static_cast<Twips>(outer(built_->widget.get()).width()) * kTwipsPerPixel : 0;
}
Twips Window::height() const {
    return built_ ? static_cast<Twips>(outer(built_->widget.get()).height()) * kTwipsPerPixel : 0;
}

void Window::setLeft(Twips left) {
    if (!built_)
        return;
    if (!built_->placed) {
        built_->pendingLeft = left;
        return;
    }
    QWidget* w = built_->widget.get();
    moveFrame(w, QPoint(px(left), outer(w).y()));
}

void Window::setTop(Twips top) {
    if (!built_)
        return;
    if (!built_->placed) {
        built_->pendingTop = top;
        return;
    }
    QWidget* w = built_->widget.get();
    moveFrame(w, QPoint(outer(w).x(), px(top)));
}

std::string Window::focusedControl() const {
    if (!built_)
        return {};
    QWidget* focus = built_->widget->focusWidget();
    for (const auto& [name, widget] : built_->focusable)
        if (widget == focus && widget->isEnabled())
            return widget->objectName().toStdString();
    return {};
}

QWidget* Window::widget() const { return built_ ? built_->widget.get() : nullptr; }

void Window::closedByFrame() {
    if (host_.ended())
        return;
    const std::function<void()> handler = onClosedByFrame;
    host_.handle(handler);
    if (!host_.ended())
        unload();
}

void Window::unload() {
    loaded_ = false;
    built_.reset();
}

void Window::keyDown(int keyCode) {
    if (onKeyDown)
        host_.handle([this, keyCode] { onKeyDown(keyCode); });
}

} // namespace tk
