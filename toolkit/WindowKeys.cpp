// A window's keyboard order: the layout's tab order, the pictures that answer a click after it,
// and where Tab goes from nobody.
#include "Window.h"

#include <algorithm>

#include "WindowParts.h"
#include "Words.h"

namespace tk {

// A picture that answers a click takes the keyboard focus too, so that a player without a mouse
// can click it with Space or Return. Those the layout gives no tab index follow the layout's order,
// in reading order: top to bottom, left to right.
void Window::orderTabs() {
    std::vector<QWidget*> order = built_->tabOrder;
    std::vector<detail::ImageWidget*> pictures;
    for (detail::ImageWidget* image : built_->imagesMade)
        if (image->clicked && std::find(order.begin(), order.end(), image) == order.end())
            pictures.push_back(image);
    std::stable_sort(pictures.begin(), pictures.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (detail::ImageWidget* image : pictures) {
        image->setFocusPolicy(Qt::TabFocus);
        built_->focusable[nameKey(image->objectName().toStdString())] = image;
        order.push_back(image);
    }
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    built_->keyboardOrder = order;
}

bool Window::focusEndOfTabOrder(bool first) {
    const std::vector<QWidget*>& order = built_->keyboardOrder;
    const auto takes = [](QWidget* w) { return w->isEnabled() && w->isVisible(); };
    QWidget* to = nullptr;
    if (first) {
        if (auto it = std::find_if(order.begin(), order.end(), takes); it != order.end())
            to = *it;
    } else if (auto it = std::find_if(order.rbegin(), order.rend(), takes); it != order.rend()) {
        to = *it;
    }
    if (!to)
        return false;
    // The keyboard moved the focus: the focus frame shows.
    built_->widget->setAttribute(Qt::WA_KeyboardFocusChange);
    to->setFocus(first ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

std::string Window::focusedControl() const {
    if (!built_)
        return {};
    QWidget* focus = built_->widget->focusWidget();
    for (const auto& [name, widget] : built_->focusable)
        if (widget == focus && widget->isEnabled())
            return widget->objectName().toStdString();
    return {};
}

} // namespace tk
