// A window's layout as a table of its controls: one row per control, in layout order.
// The first row is drawn on top; tab indices decide the keyboard order. An image with a tab index
// takes the keyboard focus, and Space or Return on it is its click.
#pragma once

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Failure.h"
#include "Twips.h"
#include "Words.h"

namespace tk {

// A control's name as the window keeps it: names compare without regard to case, in a window and
// in a layout's changes alike, so "B_go" is "B_Go".
inline std::string nameKey(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

enum class Kind { Image, Button, Label, Slider, Shape, Line, Timer, ImageList };

struct Font {
    std::string family;
    int points = 0;
    bool bold = false;
};

struct ControlRow {
    Kind kind = Kind::Image;
    std::string name;
    std::string text;    // caption of a button or label
    Rect place;          // a line's place runs from (left, top) to (width, height) as x2, y2
    std::string picture; // layout picture of an image or a picture button
    std::string tooltip;
    std::string spokenName; // what a screen reader says for a control without a caption
    std::optional<Font> font;
    std::optional<Rgb> background;
    int tabIndex = -1;
    int intervalMs = 0;  // timers
    bool enabled = true; // timers and buttons
    bool visible = true;
    bool stretch = false;
    bool border = false;

    // Row settings, so that a layout reads as a table.
    // clang-format off
    ControlRow& tab(int index) { tabIndex = index; return *this; }
    ControlRow& pictured(std::string layoutPicture) { picture = std::move(layoutPicture); return *this; }
    ControlRow& stretched() { stretch = true; return *this; }
    ControlRow& hidden() { visible = false; return *this; }
    ControlRow& bordered() { border = true; return *this; }
    ControlRow& tip(std::string text_) { tooltip = std::move(text_); return *this; }
    ControlRow& spoken(std::string name_) { spokenName = std::move(name_); return *this; }
    ControlRow& inFont(Font f) { font = std::move(f); return *this; }
    ControlRow& on(Rgb colour) { background = colour; return *this; }
    ControlRow& at(Rect newPlace) { place = newPlace; return *this; }
    // clang-format on
};

inline ControlRow control(Kind kind, std::string name, std::string text = {}, Rect place = {}) {
    ControlRow c;
    c.kind = kind;
    c.name = std::move(name);
    c.text = std::move(text);
    c.place = place;
    return c;
}

inline ControlRow image(std::string name, Rect place) { return control(Kind::Image, std::move(name), {}, place); }
inline ControlRow button(std::string name, std::string caption, Rect place) {
    return control(Kind::Button, std::move(name), std::move(caption), place);
}
// A push button that shows a layout picture in place of a caption.
inline ControlRow pictureButton(std::string name, std::string layoutPicture, Rect place) {
    return control(Kind::Button, std::move(name), {}, place).pictured(std::move(layoutPicture));
}
inline ControlRow label(std::string name, std::string caption, Rect place) {
    return control(Kind::Label, std::move(name), std::move(caption), place);
}
// A horizontal slider with the scale 0 to 100.
inline ControlRow slider(std::string name, Rect place) { return control(Kind::Slider, std::move(name), {}, place); }
// An opaque light-grey rectangle.
inline ControlRow shape(std::string name, Rect place) { return control(Kind::Shape, std::move(name), {}, place); }
inline ControlRow line(std::string name, Point from, Point to) {
    return control(Kind::Line, std::move(name), {}, {from.x, from.y, to.x, to.y});
}
enum TimerStart { Off = 0, On = 1 };
inline ControlRow timer(std::string name, int intervalMs, TimerStart start) {
    ControlRow c = control(Kind::Timer, std::move(name));
    c.intervalMs = intervalMs;
    c.enabled = start == On;
    return c;
}
inline ControlRow imageList(std::string name) { return control(Kind::ImageList, std::move(name)); }

struct WindowLayout {
    std::string name;
    std::string caption;
    Rgb background = kTeal;
    Twips clientWidth = 0;
    Twips clientHeight = 0;
    // Where the client area opens on the screen; empty lets the window system choose.
    std::optional<Point> clientAt;
    std::string icon; // layout picture of the window icon
    std::vector<ControlRow> controls;

    // For a layout told as another's differences: the same without some controls...
    WindowLayout& without(std::initializer_list<std::string_view> names) {
        for (std::string_view gone : names)
            controls.erase(rowAt(gone, Edit::takeAway));
        return *this;
    }
    // ...and with some rows changed. A name the layout does not have is a Failure, which ends
    // the program at start with a message naming it.
    ControlRow& row(std::string_view control) { return *rowAt(control, Edit::change); }

private:
    enum class Edit { takeAway, change };
    std::vector<ControlRow>::iterator rowAt(std::string_view control, Edit edit) {
        const std::string key = nameKey(control);
        const auto found =
            std::find_if(controls.begin(), controls.end(), [&](const ControlRow& c) { return nameKey(c.name) == key; });
        if (found != controls.end())
            return found;
        throw Failure(filledIn(edit == Edit::takeAway
                                   ? translated("Failure", "The layout %1 has no control %2 to take away")
                                   : translated("Failure", "The layout %1 has no control %2 to change"),
                               {name, std::string(control)}));
    }
};

} // namespace tk
