// The Qt widget behind a window or a control, for the tests and benchmarks that click, look or
// close through Qt itself. The toolkit keeps it protected from the game; the tests reach it
// through a class of their own derived from the control's, never made.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class QWidget;

namespace testing {

template <class Control> struct WidgetOf : Control {
    WidgetOf() = delete;
    static QWidget* of(const Control& control) { return (control.*&WidgetOf<Control>::widget)(); }
};

// A window's, an image's, a button's or a slider's; null for a window that is not loaded.
template <class Control> QWidget* widgetOf(const Control& control) { return WidgetOf<Control>::of(control); }

} // namespace testing
