// The controls of a window, in twips. Only the toolkit turns twips into pixels.
#pragma once

#include <string>
#include <vector>

#include "Picture.h"
#include "Twips.h"

class QWidget;

namespace tk {

class Window;

namespace detail {
class ImageWidget;
class ButtonWidget;
class SliderWidget;
struct ControlMaker; // the window's, which makes the controls of its layout
} // namespace detail

// An image shows one picture. Without Stretch it takes the picture's size; with Stretch it keeps
// its own size and scales the picture, without smoothing. A hidden image is neither drawn nor
// clickable.
class Image {
public:
    Twips left() const { return left_; }
    Twips top() const { return top_; }
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    void setLeft(Twips left);
    void setTop(Twips top);
    void setVisible(bool visible);
    void setPicture(const Picture& picture);

protected:
    // The Qt widget behind it, for what looks through Qt itself (the tests, the benchmarks) by a
    // class of its own derived from this one. The game has no use for it.
    QWidget* widget() const;
    // What the image shows, for the tests and benchmarks too: the game keeps its own account.
    bool visible() const { return visible_; }
    bool stretch() const { return stretch_; }
    const Picture& picture() const { return picture_; }

private:
    friend struct detail::ControlMaker;
    friend class Window;
    Image(detail::ImageWidget* widget, Rect place, bool stretch, bool visible, bool border);
    void place();

    detail::ImageWidget* widget_;
    Twips left_, top_, width_, height_;
    bool stretch_;
    bool visible_;
    bool border_;
    Picture picture_;
};

// A push button. A disabled button ignores clicks and cannot hold the keyboard focus: disabled, it
// gives the focus to nobody, and enabled again it does not take it back, so the arrows reach the
// window until Tab or a click gives a control the focus. An arrow key on a focused button moves the
// focus along the tab order and goes no further.
class Button {
public:
    void setEnabled(bool enabled);

protected:
    // The Qt widget behind it, for what looks through Qt itself (the tests, the benchmarks) by a
    // class of its own derived from this one. The game has no use for it.
    QWidget* widget() const;
    // Whether it takes clicks, and the keyboard focus, for the tests and benchmarks too: the game
    // sets them and never asks.
    bool enabled() const;
    bool hasFocus() const;
    void setFocus();

private:
    friend struct detail::ControlMaker;
    friend class Window;
    explicit Button(detail::ButtonWidget* widget) : widget_(widget) {}
    detail::ButtonWidget* widget_;
};

// A display-only horizontal slider on a scale of 0 to 100. A value beyond the scale shows at its
// nearer end. It never takes the keyboard focus.
class Slider {
public:
    void setValue(int value);

protected:
    // The Qt widget behind it, for what looks through Qt itself (the tests, the benchmarks) by a
    // class of its own derived from this one. The game has no use for it.
    QWidget* widget() const;
    // The value shown, for the tests too: the game keeps its own.
    int value() const;

private:
    friend struct detail::ControlMaker;
    explicit Slider(detail::SliderWidget* widget) : widget_(widget) {}
    detail::SliderWidget* widget_;
};

// An invisible list of pictures, numbered from 1 in the order they were added. It hands each
// picture out masked: the colour of its top-left pixel, the list's mask colour, is transparent
// wherever it stands in the picture, so what lies under the image it is shown in shows through.
class ImageList {
public:
    // Adds a picture and returns its item number.
    int add(const Picture& picture);
    // The picture of an item; a number outside the list is a Failure.
    const Picture& picture(int item) const;

protected:
    // The number of pictures, for the tests: the game counts what it adds.
    int count() const { return static_cast<int>(pictures_.size()); }

private:
    std::vector<Picture> pictures_;
};

} // namespace tk
