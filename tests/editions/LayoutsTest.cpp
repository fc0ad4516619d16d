// Every window of every edition stands as its layout table says: the table is read from the
// edition itself, and each row is checked against the widget the toolkit made of it (place, size,
// visibility, caption, picture, font, timer settings), with the window's own caption, size,
// colour and place, and the keyboard's tab order.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/Form2.h"
#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"
#include "toolkit/EditionWindows.h"

using testing::Fixture;
using testing::qs;

namespace {

// A pixel is 15 twips, so 1095 twips become 73 pixels. lround takes the nearest pixel: 100 twips,
// 6.67 pixels, become 7, where a plain cast would give 6.
int px(float twips) { return int(std::lround(twips / 15.0)); }
// Place and size are rounded apart, so the right edge may differ from the rounded sum: left 100
// and width 100 give 7 + 7 = 14, while 200 twips alone would give 13.
QRect pixelsOf(const tk::Rect& r) { return {px(r.left), px(r.top), px(r.width), px(r.height)}; }

QString where(const tk::WindowLayout& layout, const tk::ControlRow& row) { return qs(layout.name + "." + row.name); }

// The buttons of each window in the order the tab key visits them, written out from the editions'
// tables: by tab index where a table gives one, the others after them, last row first. The food
// windows have no buttons.
// clang-format off
const std::map<std::string, std::vector<std::string>> kTabOrder = {
    {"Mimzel10 Form1", {"B_death", "B_Sleep", "B_Go", "B_play", "B_robot", "B_food", "Command1", "B_med"}},
    {"Mimzel9 Form1",  {"B_death", "B_Sleep", "B_Go", "B_play", "B_robot", "B_food", "Command1", "B_med"}},
    {"Mimzel8 Form1",  {"B_death", "B_Sleep", "B_Go", "B_play", "B_robot", "B_food", "Command1"}},
    {"Mimzel7 Form1",  {"B_death", "B_Sleep", "B_Go", "B_play", "B_robot", "B_food", "Command1"}},
    {"Mimzel6 Form1",  {"B_food", "B_Sleep", "Command1", "B_go", "B_robot"}},
    {"Mimzel5 Form1",  {"B_food", "B_Sleep", "Command1", "B_go"}},
    {"Mimzel34 Form1", {"B_death", "B_Sleep", "B_Go", "B_eat", "Command1"}},
    {"Mimzel2 Mimzel1", {"B_death", "B_Sleep", "Command1", "B_Go"}},
    {"Mimzel1 Form1",  {"Command1"}},
    {"Mimzel10 Form2", {}}, {"Mimzel9 Form2", {}}, {"Mimzel8 Form2", {}},
    {"Mimzel7 Form2", {}},  {"Mimzel6 Form2", {}}, {"Mimzel5 Form2", {}},
};
// clang-format on

void checkRow(const tk::Window& window, const tk::ControlRow& row) {
    const tk::WindowLayout& layout = window.layout();
    const QString at = where(layout, row);
    // May be null here: timers and image lists must have no widget, so each kind decides below
    // whether null is right.
    const QWidget* widget = testing::widgetOf(window)->findChild<QWidget*>(qs(row.name), Qt::FindDirectChildrenOnly);
    switch (row.kind) {
    case tk::Kind::Timer: {
        const tk::Timer* timer = window.findTimer(row.name);
        QVERIFY2(timer, qPrintable(at));
        QVERIFY2(!widget, qPrintable(at + " is drawn"));
        QVERIFY2(timer->intervalMs() == row.intervalMs, qPrintable(at));
        QVERIFY2(timer->enabled() == row.enabled, qPrintable(at));
        return;
    }
    case tk::Kind::ImageList:
        QVERIFY2(window.findImageList(row.name), qPrintable(at));
        QVERIFY2(!widget, qPrintable(at + " is drawn"));
        return;
    case tk::Kind::Line: {
        QVERIFY2(widget, qPrintable(at));
        // A line's row holds its second end in width and height, not a size. normalized() puts the
        // corners in order for a line drawn leftwards or upwards.
        const QRect ends =
            QRect(QPoint(px(row.place.left), px(row.place.top)), QPoint(px(row.place.width), px(row.place.height)))
                .normalized();
        // The widget has to cover both ends with at most one pixel to spare each way. QRect counts
        // both corner pixels, so ends at x 10 and 30 are 21 wide and the widget may be 22.
        QVERIFY2(widget->geometry().contains(ends), qPrintable(at));
        QVERIFY2(widget->geometry().width() <= ends.width() + 1, qPrintable(at));
        QVERIFY2(widget->geometry().height() <= ends.height() + 1, qPrintable(at));
        return;
    }
    default: break;
    }
    QVERIFY2(widget, qPrintable(at));
    // Qt calls a child visible only while its window is shown too, which checkWindow has verified
    // before it comes to the rows.
    QVERIFY2(widget->isVisible() == row.visible, qPrintable(at));
    if (row.font)
        QVERIFY2(widget->font().pointSize() == row.font->points && widget->font().bold() == row.font->bold,
                 qPrintable(at));
    QVERIFY2(widget->toolTip() == qs(row.tooltip), qPrintable(at));

    if (row.kind == tk::Kind::Image) {
        const tk::Image& image = window.image(row.name);
        // Compared in twips, before rounding: two places less than a pixel apart could pass the
        // geometry check below.
        QVERIFY2(image.left() == row.place.left && image.top() == row.place.top, qPrintable(at));
        QVERIFY2(testing::visible(image) == row.visible && testing::stretch(image) == row.stretch, qPrintable(at));
        QVERIFY2(qs(testing::picture(image).name()) == qs(row.picture),
                 qPrintable(at + ": " + qs(testing::picture(image).name())));
        // Without Stretch a picture gives the image its own size.
        const bool ownSize = row.stretch || row.picture.empty();
        // Where ownSize is true the row's size holds. Otherwise the size comes from the picture at
        // 15 twips a pixel: 32 pixels give 480 twips, whatever the row says.
        const float width = ownSize ? row.place.width : float(testing::picture(image).widthPx()) * 15;
        const float height = ownSize ? row.place.height : float(testing::picture(image).heightPx()) * 15;
        QVERIFY2(image.width() == width && image.height() == height, qPrintable(at));
        // Uses the size worked out above. The return then keeps the image from the general check
        // below, which would hold it to the row's size.
        QVERIFY2(widget->geometry() == pixelsOf({row.place.left, row.place.top, width, height}), qPrintable(at));
        return;
    }
    QVERIFY2(widget->geometry() == pixelsOf(row.place), qPrintable(at));
    if (row.kind == tk::Kind::Button) {
        const auto* button = qobject_cast<const QPushButton*>(widget);
        QVERIFY2(button, qPrintable(at + " is no button"));
        QVERIFY2(button->text() == qs(row.text), qPrintable(at));
        QVERIFY2(button->isEnabled() == row.enabled, qPrintable(at));
        // Works both ways: a picture in the row needs an icon, and a row without one must have
        // none.
        QVERIFY2(button->icon().isNull() == row.picture.empty(), qPrintable(at));
        if (!row.picture.empty()) {
            const tk::Picture picture = tk::layoutPicture(row.picture);
            QVERIFY2(button->iconSize() == QSize(picture.widthPx(), picture.heightPx()), qPrintable(at));
        }
    } else if (row.kind == tk::Kind::Label) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        QVERIFY2(label && label->text() == qs(row.text), qPrintable(at));
        if (row.background) {
            const QColor colour(row.background->red, row.background->green, row.background->blue);
            // The palette alone proves little: a label without autoFillBackground lets its
            // parent's background show through.
            QVERIFY2(label->palette().color(QPalette::Window) == colour && label->autoFillBackground(), qPrintable(at));
        }
    }
}

// Expects a window that is shown and still as it was laid out, since visibility, pictures and
// focus are compared with their starting values.
void checkWindow(const QString& edition, const tk::Window& window) {
    const tk::WindowLayout& layout = window.layout();
    const QString name = qs(layout.name);
    const QWidget* w = testing::widgetOf(window);
    QVERIFY2(w->isVisible(), qPrintable(name));
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), qs(layout.caption));
    QCOMPARE(w->size(), QSize(px(layout.clientWidth), px(layout.clientHeight)));
    // geometry() leaves out the window frame, so it is the client area's corner that is compared,
    // and only where the layout gives one.
    if (layout.clientAt)
        QCOMPARE(w->geometry().topLeft(), QPoint(px(layout.clientAt->x), px(layout.clientAt->y)));
    QCOMPARE(w->palette().color(QPalette::Window),
             QColor(layout.background.red, layout.background.green, layout.background.blue));
    QCOMPARE(w->windowIcon().isNull(), layout.icon.empty());

    for (const tk::ControlRow& row : layout.controls) {
        checkRow(window, row);
        // A failed QVERIFY2 returns from checkRow alone. Without this question the loop would go
        // on and pile up failures from later rows.
        if (QTest::currentTestFailed())
            return;
    }
    // Nothing drawn that the table does not have.
    for (const QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Hidden children are looked at too, but not the children of controls. A child without an
        // object name matches no named row and fails.
        const bool inTable =
            std::any_of(layout.controls.begin(), layout.controls.end(),
                        [&](const tk::ControlRow& row) { return qs(row.name) == child->objectName(); });
        QVERIFY2(inTable, qPrintable(name + " draws " + child->objectName()));
    }

    // Picture buttons with different layout pictures show different pictures.
    for (const tk::ControlRow& a : layout.controls)
        for (const tk::ControlRow& b : layout.controls)
            if (a.kind == tk::Kind::Button && b.kind == tk::Kind::Button && !a.picture.empty() && !b.picture.empty() &&
                a.picture != b.picture) {
                // Renders the icon at the size the button shows it. QImage compares pixels, so two
                // picture names that load the same drawing are caught.
                const auto image = [&](const tk::ControlRow& row) {
                    const auto* button = qobject_cast<const QPushButton*>(testing::widgetOf(window.button(row.name)));
                    return button->icon().pixmap(button->iconSize()).toImage();
                };
                QVERIFY2(image(a) != image(b), qPrintable(where(layout, a) + " looks like " + qs(b.name)));
            }

    // The tab key walks the buttons in the table's order; the first holds the focus at start.
    const auto written = kTabOrder.find(edition.toStdString() + " " + layout.name);
    // A window missing from kTabOrder fails here instead of passing unchecked; one without buttons
    // needs an empty list, which ends the check before front() is called on it.
    QVERIFY2(written != kTabOrder.end(), qPrintable("no tab order written for " + edition + " " + name));
    const std::vector<std::string>& expected = written->second;
    if (expected.empty())
        return;
    QCOMPARE(qs(window.focusedControl()), qs(expected.front()));
    std::vector<std::string> walked;
    const QWidget* first = testing::widgetOf(window.button(expected.front()));
    const QWidget* at = first;
    // The focus chain is a ring through all the window's widgets, so others than buttons are
    // passed over. The test comes last because the walk starts at its own end mark. One button
    // more than expected also stops it, enough for the comparison to fail.
    do {
        if (qobject_cast<const QPushButton*>(at))
            walked.push_back(at->objectName().toStdString());
        at = at->nextInFocusChain();
    } while (at != first && walked.size() <= expected.size());
    QCOMPARE(walked, expected);
}

} // namespace

// Each data row builds a Fixture of its own, so no edition sees the state another left behind.
class LayoutsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each data row, when the row's Fixture is already destroyed. Objects handed to
    // deleteLater would otherwise wait for an event loop and could outlive their row.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void mainWindow_data() { testing::everyEdition(); }
    void mainWindow() {
        QFETCH(QString, edition);
        Fixture f{edition.toStdString()};
        f.start();
        checkWindow(edition, f.mainWindow());
    }

    // The food window of every edition that has "Кормить", at its first showing.
    void foodWindow_data() {
        QTest::addColumn<QString>("edition");
        for (const std::string& edition : testing::editionNames()) {
            Fixture f{edition};
            // The Fixture is built only to ask for the button and is never started. Going by
            // kTabOrder, Mimzel34, Mimzel2 and Mimzel1 get no row.
            if (f.mainWindow().findButton("B_food"))
                QTest::newRow(edition.c_str()) << qs(edition);
        }
    }
    void foodWindow() {
        QFETCH(QString, edition);
        Fixture f{edition.toStdString()};
        f.start();
        // The click opens the window, which checkWindow needs visible. No time is advanced first,
        // so the food window is met as it first appears.
        f.click("B_food");
        checkWindow(edition, f.game().foodWindow()->window());
    }
};

// Supplies main() with the QApplication that widgets need. The moc include after it is required
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LayoutsTest)
#include "LayoutsTest.moc"
