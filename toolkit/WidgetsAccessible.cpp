// The toolkit's widgets as screen readers hear them: their roles, what is showing, and the press
// action of a picture that answers a click.
#include "Widgets.h"

#include <QAccessibleWidget>

namespace tk::detail {

namespace {

// A picture, shape or line as a screen reader hears it. One that stands wholly outside its
// window (a falling object above it, the robot before it walks in) is not showing, whatever Qt
// thinks of a widget that is merely not hidden.
class Drawn : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget* parent = widget()->parentWidget();
        if (parent && !parent->rect().intersects(widget()->geometry()))
            state.offscreen = true;
        return state;
    }
};

// A picture that answers a click is a button to a screen reader, which says so ("Кастрюля
// button"), and offers the click as the "press" action, which runs the same handler. One that
// answers none stays a picture. The role is asked each time, since a click may be bound after the
// window is made.
class Picture : public Drawn {
public:
    explicit Picture(ImageWidget* image) : Drawn(image, QAccessible::Graphic) {}

    QAccessible::Role role() const override { return image()->clicked ? QAccessible::Button : QAccessible::Graphic; }
    QStringList actionNames() const override {
        QStringList names = Drawn::actionNames();
        if (image()->clicked)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            image()->click();
        else
            Drawn::doAction(name);
    }

private:
    ImageWidget* image() const { return static_cast<ImageWidget*>(widget()); }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* image = dynamic_cast<ImageWidget*>(widget))
        return new Picture(image);
    if (dynamic_cast<ShapeWidget*>(widget))
        return new Drawn(widget, QAccessible::Graphic);
    if (dynamic_cast<LineWidget*>(widget))
        return new Drawn(widget, QAccessible::Separator);
    if (dynamic_cast<WindowWidget*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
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

} // namespace tk::detail
