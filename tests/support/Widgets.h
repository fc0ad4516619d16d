// The Qt widget behind a window or a control, for the tests and benchmarks that click, look or
// close through Qt itself. The toolkit keeps it from the game; this is its one friend outside.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class QWidget;

namespace testing {

struct Widgets {
    static QWidget* of(const tk::Window& window) { return window.widget(); }
    static QWidget* of(const tk::Image& image) { return image.widget(); }
    static QWidget* of(const tk::Button& button) { return button.widget(); }
    static QWidget* of(const tk::Slider& slider) { return slider.widget(); }
};

// Null for a window that is not loaded.
inline QWidget* widgetOf(const tk::Window& window) { return Widgets::of(window); }
inline QWidget* widgetOf(const tk::Image& image) { return Widgets::of(image); }
inline QWidget* widgetOf(const tk::Button& button) { return Widgets::of(button); }
inline QWidget* widgetOf(const tk::Slider& slider) { return Widgets::of(slider); }

} // namespace testing
