// The controls of a window: images, buttons, sliders and image lists, placed in twips.
#include "Controls.h"

#include <QBitmap>
#include <QImage>

#include <memory>

#include "Host.h"
#include "PictureData.h"
#include "Widgets.h"
#include "Words.h"

namespace tk {

using detail::px;

// ---- Image ----

Image::Image(detail::ImageWidget* widget, Rect place, bool stretch, bool visible, bool border)
    : widget_(widget), left_(place.left), top_(place.top), width_(place.width), height_(place.height),
      stretch_(stretch), visible_(visible), border_(border) {
    this->place();
    widget_->setVisible(visible_);
}

void Image::setLeft(Twips left) {
    left_ = left;
    place();
}

void Image::setTop(Twips top) {
    top_ = top;
    place();
}

void Image::setVisible(bool visible) {
    visible_ = visible;
    widget_->setVisible(visible);
}

void Image::setPicture(const Picture& picture) {
    picture_ = picture;
    if (!stretch_ && !picture.isNull()) {
        width_ = static_cast<Twips>(picture.widthPx()) * kTwipsPerPixel;
        height_ = static_cast<Twips>(picture.heightPx()) * kTwipsPerPixel;
        place();
    }
    widget_->show(picture, stretch_, border_);
}

// A step that lands on the same pixel, or a new picture of the same size, leaves the widget be:
// moving it costs a repaint of both places even when they are the same.
void Image::place() {
    const QRect to(px(left_), px(top_), px(width_), px(height_));
    if (widget_->geometry() != to)
        widget_->setGeometry(to);
}

QWidget* Image::widget() const { return widget_; }

// ---- Button ----

bool Button::enabled() const { return widget_->isEnabled(); }
void Button::setEnabled(bool enabled) { widget_->enable(enabled); }
bool Button::hasFocus() const { return widget_->window()->focusWidget() == widget_; }
void Button::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }
QWidget* Button::widget() const { return widget_; }

// ---- Slider ----

void Slider::setValue(int value) { widget_->setValue(value); } // QSlider holds it to its scale
int Slider::value() const { return widget_->value(); }
QWidget* Slider::widget() const { return widget_; }

// ---- ImageList ----

int ImageList::add(const Picture& picture) {
    Picture masked = picture;
    const PictureData* data = picture.data();
    const QColor background = data ? data->pixmap.copy(0, 0, 1, 1).toImage().pixelColor(0, 0) : QColor();
    // A picture whose corner is transparent already (an icon) has its own mask.
    if (background.isValid() && background.alpha() == 255) {
        auto maskedData = std::make_shared<PictureData>(*data);
        maskedData->pixmap.setMask(data->pixmap.createMaskFromColor(background, Qt::MaskInColor));
        masked.data_ = std::move(maskedData);
    }
    pictures_.push_back(std::move(masked));
    return count();
}

const Picture& ImageList::picture(int item) const {
    if (item < 1 || item > count())
        throw Failure(filledIn(translated("Failure", "Image list has no item %1"), {std::to_string(item)}));
    return pictures_[static_cast<size_t>(item - 1)];
}

} // namespace tk
