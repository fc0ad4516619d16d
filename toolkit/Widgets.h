// The Qt widgets behind the toolkit's controls; included by the toolkit's own sources only.
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QWidget>
#include <QWindow>

#include <cmath>
#include <functional>

#include "Picture.h"

namespace tk {

class Window;

namespace detail {

// Twips to the nearest logical pixel.
inline int px(float twips) { return static_cast<int>(std::lround(twips / 15.0f)); }

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(QWidget* parent);
    void show(const Picture& picture, bool stretch, bool border);
    std::function<void()> clicked;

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

class SliderWidget : public QSlider {
public:
    explicit SliderWidget(QWidget* parent);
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
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window& window_;
};

// Runs a handler once, when the window system first puts a window on the screen: by then a
// window manager has framed it and chosen its place.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> window_;
    std::function<void()> handler_;
};

// Screen readers hear the images as pictures and the shapes and lines as what they are. Called
// before the first window is built; once is enough.
void describeToScreenReaders();

// The game's key codes for Qt's keys.
int keyCode(int qtKey);

} // namespace detail
} // namespace tk
