// Drawing and input of the toolkit's widgets.
#include "Widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "PictureData.h"
#include "Window.h"

namespace tk::detail {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::show(const Picture& picture, bool stretch, bool border) {
    picture_ = picture;
    stretch_ = stretch;
    border_ = border;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pixel art stays crisp: scaled pixels are repeated, never blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QRect inside = rect();
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        inside = rect().adjusted(1, 1, -1, -1);
    }
    if (const PictureData* data = picture_.data()) {
        if (stretch_)
            painter.drawPixmap(inside, data->pixmap);
        else
            painter.drawPixmap(inside.topLeft(), data->pixmap);
    }
}

void ImageWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A hidden image takes no click, also from an event handed to it directly.
    const bool click = pressed_ && isVisible() && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && clicked)
        clicked();
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNextPrevChild(true);
        return;
    default:
        QPushButton::keyPressEvent(event);
    }
}

SliderWidget::SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 100);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(10);
    // Display only: the arrow keys belong to the pet.
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A fixed light grey, the same on every desktop.
    painter.fillRect(rect(), QColor(200, 200, 200));
}

LineWidget::LineWidget(QWidget* parent, QPoint from, QPoint to) : QWidget(parent) {
    const QRect box = QRect(from, to).normalized().adjusted(0, 0, 1, 1);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.drawLine(from_, to_);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->accept();
    window_.closedByFrame();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    window_.keyDown(keyCode(event->key()));
    event->accept();
}

int keyCode(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default:
        if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
            return qtKey; // letters and digits keep their character codes
        return 0;
    }
}

} // namespace tk::detail
