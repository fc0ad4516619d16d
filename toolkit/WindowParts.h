// What a loaded window holds, shared by the files that build its controls (WindowControls.cpp),
// order its keyboard focus (WindowKeys.cpp) and place it (WindowPlace.cpp). Private to the toolkit.
#pragma once

#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Timer.h"
#include "Widgets.h"
#include "X11Placement.h"

namespace tk::detail {

struct WidgetDeleter {
    void operator()(WindowWidget* widget) const {
        widget->hide();
        widget->deleteLater(); // the widget may be inside its own close event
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
    // Where the frame stood, and how thick it was, when the window was hidden: shown again, the
    // window comes back there. Kept until it has been placed there again.
    std::optional<placement::Box> hiddenFrame;
    placement::Margins hiddenMargins;
    // Declared last, so it goes before the widget it watches.
    std::unique_ptr<X11Window> x11;
};

} // namespace tk::detail
