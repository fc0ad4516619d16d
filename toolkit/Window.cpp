// Windows built from their layout tables: loading, showing and hiding, the clicks bound to their
// controls, and the close by the frame. The controls are made in WindowControls.cpp, the keyboard
// order is WindowKeys.cpp's, the place WindowPlace.cpp's.
#include "Window.h"

#include <QPushButton>
#include <QWindow>

#include "Run.h"
#include "WindowParts.h"
#include "Words.h"

namespace tk {

namespace {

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

Window::Window(Run& run, WindowLayout layout) : run_(run), layout_(std::move(layout)) {
    run_.registerWindow(this);
    build();
}

Window::~Window() { run_.unregisterWindow(this); }

void Window::bindClicks() {
    for (const auto& [name, handler] : clicks_)
        bindClick(name, handler);
    orderTabs();
}

void Window::bindClick(const std::string& name, const std::function<void()>& handler) {
    if (auto it = built_->images.find(name); it != built_->images.end())
        static_cast<detail::ImageWidget*>(it->second->widget())->clicked = [this, handler] { run_.handle(handler); };
    if (auto it = built_->buttons.find(name); it != built_->buttons.end()) {
        auto* button = static_cast<detail::ButtonWidget*>(it->second->widget());
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QPushButton::clicked, button, [this, handler] { run_.handle(handler); });
    }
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
    if (run_.ended())
        return;
    if (!built_)
        build();
    if (!loaded_) {
        loaded_ = true;
        run_.handle(onLoad);
        if (run_.ended())
            return;
        // The timers that the layout enables start once the window is loaded.
        for (const ControlRow& c : layout_.controls)
            if (c.kind == Kind::Timer && c.enabled)
                timer(c.name).setEnabled(true);
    }
    QWidget* w = built_->widget.get();
    const bool first = !built_->everShown;
    built_->everShown = true;
    // A window hidden and shown again is the same window: it comes back where it stood when it was
    // hidden (or, hidden before it was ever placed, where it was to stand), rather than being
    // placed anew as a new window.
    const bool again = !first && !w->isVisible() && (built_->hiddenFrame || !built_->placed);
    if (again)
        built_->placed = false;
    // The focus frame shows once the keyboard has moved the focus in this showing, not before.
    if (!w->isVisible())
        w->setAttribute(Qt::WA_KeyboardFocusChange, false);
    // A window manager frames and places a window it maps on its own time; the window's place is
    // settled once it has. Elsewhere the window stands where it is shown.
    const bool later = (first || again) && detail::framedLater();
    if (later)
        askPlace(); // before the window is mapped: a manager may take the place it is mapped at
    if (first && detail::onX11()) {
        w->winId(); // the window must exist to ask for its frame before it is mapped
        built_->x11 = std::make_unique<detail::X11Window>(w->windowHandle());
    }
    if (later) {
        // A game that has ended behind its message leaves its windows where they are.
        built_->x11->watchFraming(
            [this] {
                if (!run_.ended())
                    place();
            },
            [this] {
                if (!run_.ended())
                    keepOnScreen();
            });
    }
    w->show();
    if ((first || again) && !later)
        place();
    if (first) {
        if (!built_->tabOrder.empty())
            built_->tabOrder.front()->setFocus(Qt::TabFocusReason);
    }
}

void Window::setPlacedFrom(const Window& other) {
    if (built_)
        built_->placedFrom = &other;
}

void Window::hide() {
    if (!built_)
        return;
    rememberPlace();
    built_->widget->hide();
}

bool Window::visible() const { return built_ && built_->widget->isVisible(); }

QWidget* Window::widget() const { return built_ ? built_->widget.get() : nullptr; }

void Window::closedByFrame() {
    if (run_.ended())
        return;
    const std::function<void()> handler = onClosedByFrame;
    run_.handle(handler);
    if (!run_.ended())
        unload();
}

void Window::unload() {
    loaded_ = false;
    built_.reset();
}

void Window::keyDown(int keyCode) {
    if (onKeyDown)
        run_.handle([this, keyCode] { onKeyDown(keyCode); });
}

} // namespace tk
