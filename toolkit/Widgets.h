// The Qt widgets behind the toolkit's controls; included by the toolkit's own sources only.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <functional>

#include "Picture.h"
#include "Twips.h"

namespace tk {

class Window;

namespace detail {

// Twips to the nearest logical pixel.
inline int px(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);
    void show(const Picture& picture, bool stretch, bool border);
    std::function<void()> clicked;
    // A click by the keyboard or a screen reader: the handler runs while the image is shown.
    void click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // An image that takes the keyboard focus is chosen with Space or Return, as by a click.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Picture picture_;
    bool stretch_ = false;
    bool border_ = false;
    bool pressed_ = false;
};

class ButtonWidget : public QPushButton {
public:
    explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {}
    // A picture in place of a caption, drawn crisp as every picture of the game is.
    void setPicture(const QPixmap& picture);
    // A button that holds the focus when it is disabled gives it up to nobody, so the keys go to
    // the window; enabled again, it leaves the focus with nobody until Tab or a click moves it.
    void enable(bool enabled);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void moveAmongButtons(bool forward);

    QPixmap picture_;
};

// A new value redraws the stretch between the handle's old and new places, not the whole slider:
// the rest of it (the groove's ends, the ticks) looks the same at every value.
class SliderWidget : public QSlider {
public:
    explicit SliderWidget(QWidget* parent);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect handleAt(int position) const;
    int drawnAt_ = -1; // the position the handle was last drawn at, -1 before the first drawing
};

// A label draws only where its text has ink. Its rectangle may reach a pixel row into a slider's
// (twips seldom fall on whole pixels), and a slider that shows a new value once a second would
// otherwise have the label lay out and draw its text again each time for a row it leaves empty.
class LabelWidget : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void findInk();

    QRect ink_;
    QString inkText_;
    int inkAlignment_ = 0;
    bool inkKnown_ = false;
};

class ShapeWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override;
};

class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPoint from_, to_;
};

class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window) : window_(window) {}

protected:
    // Activated with no control in focus, the window keeps the focus itself: Qt would give it,
    // unseen, to the first control that takes Tab (the pet's picture, which Space would click).
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // With no control in focus, Tab goes to the first control of the tab order, Shift+Tab to the
    // last, wherever Qt's focus chain would lead from the window.
    bool focusNextPrevChild(bool next) override;

private:
    Window& window_;
};

// Screen readers hear the images as pictures, those that answer a click as buttons, and the
// shapes and lines as what they are. Called before the first window is built; once is enough.
void describeToScreenReaders();

// The game's key codes for Qt's keys.
int keyCode(int qtKey);

} // namespace detail
} // namespace tk
