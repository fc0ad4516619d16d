// The controls of a window, built from its layout table, and the fonts its words are drawn in.
#include "Window.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>

#include <algorithm>

#include "Host.h"
#include "Look.h"
#include "PictureData.h"
#include "WindowParts.h"
#include "Words.h"

namespace tk {

using detail::px;

namespace detail {

struct ControlMaker {
    template <class T, class... Args> static std::unique_ptr<T> make(Args&&... args) {
        return std::unique_ptr<T>(new T(std::forward<Args>(args)...));
    }
};

} // namespace detail

namespace {

QColor colour(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// Every window has a fixed size, so its words must have fixed sizes too: buttons and labels that
// name no font of their own take the toolkit's, never the desktop's, and the generic sans-serif
// family is the same face. Arial and Times New Roman are the families the layouts were drawn
// with; Liberation Sans and Serif stand in for them with the same widths.
constexpr const char* kSansFamily = "Arial";
constexpr int kDefaultPoints = 9; // "Кормить" and "Умереть" keep some room in a 57-pixel button

QFont font(const Font& f) {
    const bool sans = f.family.empty() || f.family == "Sans Serif" || f.family == kSansFamily;
    QFont qfont(sans ? QString(kSansFamily) : QString::fromStdString(f.family), f.points);
    qfont.setBold(f.bold);
    qfont.setStyleHint(sans ? QFont::SansSerif : QFont::Serif);
    return qfont;
}

QFont defaultFont() { return font(Font{{}, kDefaultPoints, false}); }

// What the makers of the controls fill in: the window's controls by name and its keyboard order.
struct Making {
    Run& run;
    detail::Built& built;
    QWidget* window;
    std::vector<std::pair<int, QWidget*>> tabOrder;
};

QRect pixels(const Rect& place) { return QRect(px(place.left), px(place.top), px(place.width), px(place.height)); }

// Into the keyboard order, by name for focusedControl().
void takesFocus(Making& m, const ControlRow& c, QWidget* widget) {
    m.tabOrder.emplace_back(c.tabIndex, widget);
    m.built.focusable[nameKey(c.name)] = widget;
}

QWidget* makeImage(Making& m, const ControlRow& c) {
    auto* image = new detail::ImageWidget(m.window);
    auto control = detail::ControlMaker::make<Image>(image, c.place, c.stretch, c.visible, c.border);
    if (!c.picture.empty())
        control->setPicture(layoutPicture(c.picture));
    else
        image->show(Picture(), c.stretch, c.border);
    m.built.images[nameKey(c.name)] = std::move(control);
    m.built.imagesMade.push_back(image);
    if (c.tabIndex >= 0) {
        image->setFocusPolicy(Qt::TabFocus);
        takesFocus(m, c, image);
    }
    return image;
}

QWidget* makeButton(Making& m, const ControlRow& c) {
    auto* button = new detail::ButtonWidget(m.window);
    button->setText(QString::fromStdString(c.text));
    if (!c.picture.empty()) {
        const Picture picture = layoutPicture(c.picture); // held while its pixels are used
        button->setPicture(picture.data()->pixmap);
    }
    button->setGeometry(pixels(c.place));
    button->setEnabled(c.enabled);
    m.built.buttons[nameKey(c.name)] = detail::ControlMaker::make<Button>(button);
    takesFocus(m, c, button);
    return button;
}

QWidget* makeLabel(Making& m, const ControlRow& c) {
    auto* label = new detail::LabelWidget(QString::fromStdString(c.text), m.window);
    label->setGeometry(pixels(c.place));
    if (c.background) {
        QPalette p = label->palette();
        p.setColor(QPalette::Window, colour(*c.background));
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
    return label;
}

QWidget* makeSlider(Making& m, const ControlRow& c) {
    auto* slider = new detail::SliderWidget(m.window);
    slider->setGeometry(pixels(c.place));
    m.built.sliders[nameKey(c.name)] = detail::ControlMaker::make<Slider>(slider);
    return slider;
}

QWidget* makeShape(Making& m, const ControlRow& c) {
    auto* shape = new detail::ShapeWidget(m.window);
    shape->setGeometry(pixels(c.place));
    return shape;
}

QWidget* makeLine(Making& m, const ControlRow& c) {
    return new detail::LineWidget(m.window, QPoint(px(c.place.left), px(c.place.top)),
                                  QPoint(px(c.place.width), px(c.place.height)));
}

QWidget* makeTimer(Making& m, const ControlRow& c) {
    m.built.timers[nameKey(c.name)] = std::make_unique<Timer>(m.run, c.intervalMs);
    return nullptr;
}

QWidget* makeImageList(Making& m, const ControlRow& c) {
    m.built.imageLists[nameKey(c.name)] = std::make_unique<ImageList>();
    return nullptr;
}

// The widget of a row, or nullptr for the controls that are not seen.
QWidget* make(Making& m, const ControlRow& c) {
    switch (c.kind) {
    case Kind::Image: return makeImage(m, c);
    case Kind::Button: return makeButton(m, c);
    case Kind::Label: return makeLabel(m, c);
    case Kind::Slider: return makeSlider(m, c);
    case Kind::Shape: return makeShape(m, c);
    case Kind::Line: return makeLine(m, c);
    case Kind::Timer: return makeTimer(m, c);
    case Kind::ImageList: return makeImageList(m, c);
    }
    return nullptr;
}

// What every seen control takes from its row: its name, font, tooltip and spoken name.
void describe(QWidget* made, const ControlRow& c) {
    made->setObjectName(QString::fromStdString(c.name));
    if (c.font)
        made->setFont(font(*c.font));
    else if (c.kind == Kind::Button || c.kind == Kind::Label)
        made->setFont(defaultFont());
    if (!c.tooltip.empty())
        made->setToolTip(QString::fromStdString(c.tooltip));
    if (!c.spokenName.empty())
        made->setAccessibleName(QString::fromStdString(c.spokenName));
}

} // namespace

void Window::build() {
    detail::describeToScreenReaders();
    detail::useGameLook();
    auto built = std::make_unique<detail::Built>();
    built->widget.reset(new detail::WindowWidget(*this));
    QWidget* w = built->widget.get();
    w->setObjectName(QString::fromStdString(layout_.name));
    w->setWindowTitle(QString::fromStdString(layout_.caption));
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour(layout_.background));
    w->setPalette(palette);
    w->setAutoFillBackground(true);
    w->setFixedSize(px(layout_.clientWidth), px(layout_.clientHeight));
    // A window of fixed size offers no maximise button: the window manager reads it in the hints
    // (_MOTIF_WM_HINTS) that Qt makes of these flags, beside the equal least and largest sizes.
    w->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (layout_.clientAt)
        w->setGeometry(px(layout_.clientAt->x), px(layout_.clientAt->y), px(layout_.clientWidth),
                       px(layout_.clientHeight));
    if (!layout_.icon.empty()) {
        const QIcon icon(layoutPicture(layout_.icon).data()->pixmap);
        w->setWindowIcon(icon);
        // The first window's icon is the program's too, so a failure dialog has the pet in its
        // title bar like the game's own windows.
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(icon);
    }

    // Widgets made later lie on top, so the table is built from its last row up: the first row is
    // drawn over the others.
    Making making{run_, *built, w, {}};
    for (auto row = layout_.controls.rbegin(); row != layout_.controls.rend(); ++row)
        if (QWidget* made = make(making, *row))
            describe(made, *row);

    // Tab order: by tab index where the layout gives one, else in the order the rows were built.
    auto& tabOrder = making.tabOrder;
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [](const auto& a, const auto& b) {
        const int ia = a.first < 0 ? 1 << 20 : a.first;
        const int ib = b.first < 0 ? 1 << 20 : b.first;
        return ia < ib;
    });
    for (const auto& entry : tabOrder)
        built->tabOrder.push_back(entry.second);

    built_ = std::move(built);
    bindClicks();
}

} // namespace tk
