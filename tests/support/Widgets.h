// The Qt widget behind a window or a control, for the tests and benchmarks that click, look or
// close through Qt itself. The toolkit keeps it from the game; this is its one friend outside.
#pragma once

#include "toolkit/Controls.h"
#include "toolkit/Window.h"

class QWidget;

namespace testing {

struct Widgets {
    template <class Control> static QWidget* of(const Control& control) { return control.widget(); }
};

// A window's, an image's, a button's or a slider's; null for a window that is not loaded.
template <class Control> QWidget* widgetOf(const Control& control) { return Widgets::of(control); }

} // namespace testing
