// The Qt widget behind a window or a control, and what a test reads of a control that the game
// never asks (whether it shows, what it shows, whether it takes clicks or holds the focus), for
// the tests and benchmarks that click, look or close through Qt itself. The toolkit keeps them
// protected from the game; the tests reach them through classes of their own derived from the
// control's, never made.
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

// The controls as a derived class sees them, by pointers to their protected members.
struct ImageInside : tk::Image {
    ImageInside() = delete;
    static constexpr auto kVisible = &ImageInside::visible;
    static constexpr auto kStretch = &ImageInside::stretch;
    static constexpr auto kPicture = &ImageInside::picture;
};
struct ButtonInside : tk::Button {
    ButtonInside() = delete;
    static constexpr auto kEnabled = &ButtonInside::enabled;
    static constexpr auto kHasFocus = &ButtonInside::hasFocus;
    static constexpr auto kSetFocus = &ButtonInside::setFocus;
};
struct SliderInside : tk::Slider {
    SliderInside() = delete;
    static constexpr auto kValue = &SliderInside::value;
};
struct ImageListInside : tk::ImageList {
    ImageListInside() = delete;
    static constexpr auto kCount = &ImageListInside::count;
};

// Whether an image is shown, whether it stretches its picture, and the picture it shows.
inline bool visible(const tk::Image& image) { return (image.*ImageInside::kVisible)(); }
inline bool stretch(const tk::Image& image) { return (image.*ImageInside::kStretch)(); }
inline const tk::Picture& picture(const tk::Image& image) { return (image.*ImageInside::kPicture)(); }

// Whether a button takes clicks and holds the keyboard focus; setFocus gives it the focus.
inline bool enabled(const tk::Button& button) { return (button.*ButtonInside::kEnabled)(); }
inline bool hasFocus(const tk::Button& button) { return (button.*ButtonInside::kHasFocus)(); }
inline void setFocus(tk::Button& button) { (button.*ButtonInside::kSetFocus)(); }

// The value a slider shows.
inline int value(const tk::Slider& slider) { return (slider.*SliderInside::kValue)(); }

// The number of pictures in an image list.
inline int count(const tk::ImageList& list) { return (list.*ImageListInside::kCount)(); }

} // namespace testing
