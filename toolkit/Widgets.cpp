// Drawing and input of the toolkit's widgets.
#include "Widgets.h"

#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

#include "Look.h"
#include "PictureData.h"
#include "Window.h"

namespace tk::detail {

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ImageWidget::show(const Picture& picture, bool stretch, bool border) {
    // A walking step often shows the picture already there: the cache hands out the same pixels
    // for an unchanged file, and a repaint would draw them over themselves.
    if (picture.data() == picture_.data() && stretch == stretch_ && border == border_)
        return;
    picture_ = picture;
    stretch_ = stretch;
    border_ = border;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Pixel art stays crisp: scaled pixels are repeated, never blended.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Drawn in the screen's own pixels: on a screen of 1.25 or 1.5 device pixels to a pixel a line
    // one pixel wide falls between them, and a border would lose a side. The painter is set so
    // that its coordinates are the device's, and the widget covers the device pixels its edges
    // round to, as the window draws it.
    const qreal ratio = devicePixelRatioF();
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QPointF origin = painter.deviceTransform().map(QPointF(0, 0));
    painter.translate(-origin);
    const QRect box(QPoint(qRound(origin.x()), qRound(origin.y())),
                    QPoint(qRound(origin.x() + width() * ratio) - 1, qRound(origin.y() + height() * ratio) - 1));
    const int line = border_ ? devicePixels(1, ratio) : 0;
    const QRect inside = box.adjusted(line, line, -line, -line);
    if (const PictureData* data = picture_.data()) {
        const QPixmap& pixmap = data->pixmap;
        if (stretch_)
            painter.drawPixmap(inside, pixmap, pixmap.rect());
        else
            painter.drawPixmap(QRect(inside.topLeft(), (pixmap.deviceIndependentSize() * ratio).toSize()), pixmap,
                               pixmap.rect());
    }
    if (border_)
        fillFrame(painter, box, line, Qt::black);
    // The picture the keys would choose wears a frame two pixels wide in the highlight colour, over
    // its border, once the keyboard has moved the focus: plain to see on any picture, and as crisp
    // as the picture.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange))
        fillFrame(painter, box, devicePixels(2, ratio), palette().color(QPalette::Highlight));
}

void ImageWidget::click() {
    if (isVisible() && clicked)
        clicked();
}

void ImageWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    default: QWidget::keyPressEvent(event);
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

void ImageWidget::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void ImageWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A hidden image takes no click, also from an event handed to it directly.
    const bool release = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (release)
        click();
}

void ButtonWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: moveAmongButtons(event->key() == Qt::Key_Right || event->key() == Qt::Key_Down); return;
    default: QPushButton::keyPressEvent(event);
    }
}

// The arrows go round the buttons that can take the focus, in the tab order; the pictures that
// take it too are reached by Tab.
void ButtonWidget::moveAmongButtons(bool forward) {
    QWidget* to = this;
    do
        to = forward ? to->nextInFocusChain() : to->previousInFocusChain();
    while (to != this && !(dynamic_cast<ButtonWidget*>(to) && to->window() == window() && to->isEnabled() &&
                           to->isVisible() && (to->focusPolicy() & Qt::TabFocus)));
    // The keyboard moved the focus, as a Tab does: the focus frame shows.
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void ButtonWidget::enable(bool enabled) {
    // Qt would hand the focus on to the next control, which the arrows would then walk.
    if (!enabled && window()->focusWidget() == this)
        clearFocus();
    setEnabled(enabled);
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

QRect SliderWidget::handleAt(int position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.sliderPosition = position;
    option.sliderValue = position;
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void SliderWidget::paintEvent(QPaintEvent* event) {
    drawnAt_ = sliderPosition();
    QSlider::paintEvent(event);
}

void SliderWidget::sliderChange(SliderChange change) {
    if (change != SliderValueChange || drawnAt_ < 0) {
        QSlider::sliderChange(change);
        return;
    }
    // From the handle as last drawn to the new one, the groove's height included, and a few
    // pixels over for the handle's shadow and focus frame.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    QRect area = handleAt(drawnAt_).united(handleAt(sliderPosition()));
    area.setTop(std::min(area.top(), groove.top()));
    area.setBottom(std::max(area.bottom(), groove.bottom()));
    update(area.adjusted(-3, -3, 3, 3));
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    // A repaint of the whole label draws it whatever its ink; the ink is found at the first
    // repaint of a part of it, after the window's first showing.
    if ((QRegion(rect()) - event->region()).isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    if (!inkKnown_ || inkText_ != text() || inkAlignment_ != static_cast<int>(alignment()))
        findInk();
    if (event->region().intersects(ink_))
        QLabel::paintEvent(event);
}

void LabelWidget::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
    case QEvent::LayoutDirectionChange: inkKnown_ = false; break;
    default: break;
    }
    QLabel::changeEvent(event);
}

void LabelWidget::resizeEvent(QResizeEvent* event) {
    inkKnown_ = false;
    QLabel::resizeEvent(event);
}

// Draws the text once, the way this label draws it, on a transparent picture and keeps the box
// of the pixels it touched, a pixel wider on either side for a screen that draws text on colour
// subpixels.
void LabelWidget::findInk() {
    QLabel twin(text());
    twin.setFont(font());
    twin.setPalette(palette());
    twin.setAlignment(alignment());
    twin.setMargin(margin());
    twin.setIndent(indent());
    twin.setWordWrap(wordWrap());
    twin.setTextFormat(textFormat());
    twin.setLayoutDirection(layoutDirection());
    twin.setEnabled(isEnabled());
    twin.resize(size());
    const qreal ratio = devicePixelRatioF();
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    twin.render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    int left = picture.width(), right = -1, top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    ink_ = right < 0
               ? QRect()
               : QRect(QPoint(static_cast<int>(std::floor(left / ratio)), static_cast<int>(std::floor(top / ratio))),
                       QPoint(static_cast<int>(std::ceil((right + 1) / ratio)) - 1,
                              static_cast<int>(std::ceil((bottom + 1) / ratio)) - 1))
                     .adjusted(-1, 0, 1, 0);
    inkText_ = text();
    inkAlignment_ = static_cast<int>(alignment());
    inkKnown_ = true;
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

bool WindowWidget::event(QEvent* event) {
    // Sent after the window became the active one and before Qt hands the focus on.
    if (event->type() == QEvent::WindowActivate && !focusWidget())
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

bool WindowWidget::focusNextPrevChild(bool next) {
    const QWidget* focus = focusWidget();
    if (focus && focus != this && focus->isEnabled())
        return QWidget::focusNextPrevChild(next);
    return window_.focusEndOfTabOrder(next);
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
