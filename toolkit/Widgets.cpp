// Drawing and input of the toolkit's widgets.
#include "Widgets.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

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
    if (hasFocus()) {
        // The picture the keys would choose wears a frame two pixels wide in the highlight colour,
        // over its border: plain to see on any picture, and as crisp as the picture.
        painter.setPen(palette().color(QPalette::Highlight));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat() && isVisible() && clicked)
            clicked();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ImageWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ImageWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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

void ButtonWidget::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // The icon stays for whoever asks the button what it shows; the drawing is our own.
    setIcon(QIcon(picture));
    setIconSize(picture.size());
}

void ButtonWidget::paintEvent(QPaintEvent* event) {
    if (picture_.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    // The style's icon drawing scales the picture smoothly on a scaled screen, which smears the
    // pixel art; the style draws the button, and the picture goes on top pixel for pixel.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    QRect place(QPoint(), picture_.deviceIndependentSize().toSize());
    place.moveCenter(rect().center());
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        place.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(place, picture_);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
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

FirstExposure::FirstExposure(QWindow* window, std::function<void()> handler)
    : window_(window), handler_(std::move(handler)) {
    window->installEventFilter(this);
}

bool FirstExposure::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && window_ && watched == window_ && window_->isExposed() && handler_) {
        window_->removeEventFilter(this);
        const std::function<void()> handler = std::move(handler_);
        handler_ = nullptr;
        handler();
    }
    return false;
}

namespace {

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (dynamic_cast<ImageWidget*>(widget) || dynamic_cast<ShapeWidget*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (dynamic_cast<LineWidget*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    return nullptr;
}

} // namespace

void describeToScreenReaders() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    (void)installed;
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
