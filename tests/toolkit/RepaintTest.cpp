// The vitals sliders redraw only the stretch their handle moves over, and their labels leave out
// the parts of a repaint where the text has no ink. What is on the screen must not change for
// either: it is what a full repaint would show.
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <vector>

#include "support/Widgets.h"
#include "toolkit/TestHost.h"
#include "toolkit/Window.h"

namespace {

// A label over the top pixel row of a slider, as the game's vitals labels are placed.
tk::WindowLayout labelOverSlider() {
    using namespace tk;
    return {
        .name = "Vitals",
        .caption = "Vitals",
        .background = kTeal,
        .clientWidth = 3000,
        .clientHeight = 1500,
        .clientAt = std::nullopt,
        .icon = {},
        // clang-format off
        .controls = {
            slider("Slider1", {240, 495, 2775, 630}),
            label("Label2", "Бодрость", {240, 255, 2775, 255}),
        },
        // clang-format on
    };
}

QImage screenOf(QWidget* window) { return window->screen()->grabWindow(window->winId()).toImage(); }

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT

private slots:
    // Strips one pixel wide, each in turn: a label that drew too little for any of them would
    // leave a gap in its text.
    void repaintOverALabelKeepsItsText_data() {
        QTest::addColumn<bool>("rows");
        QTest::newRow("each pixel row in turn") << true;
        QTest::newRow("each pixel column in turn") << false;
    }
    void repaintOverALabelKeepsItsText() {
        QFETCH(bool, rows);
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window window{run, labelOverSlider()};
        window.show();
        auto* label = testing::widgetOf(window)->findChild<QWidget*>("Label2");
        QVERIFY(label);
        QVERIFY(QTest::qWaitForWindowExposed(testing::widgetOf(window)));
        const QImage before = screenOf(testing::widgetOf(window));
        const int strips = rows ? label->height() : label->width();
        for (int at = 0; at < strips; ++at) {
            label->update(rows ? QRect(0, at, label->width(), 1) : QRect(at, 0, 1, label->height()));
            QCoreApplication::processEvents();
            QVERIFY2(screenOf(testing::widgetOf(window)) == before, qPrintable(QStringLiteral("strip %1").arg(at)));
        }
    }

    // Single steps down, as the vitals clock makes them, and jumps, as a meal makes them; after
    // each the screen is what redrawing the whole window shows.
    void sliderShowsWhatAFullRepaintShows() {
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window window{run, labelOverSlider()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(testing::widgetOf(window)));
        tk::Slider& slider = *window.findSlider("Slider1");
        std::vector<int> values;
        for (int v = 100; v >= 0; --v)
            values.push_back(v);
        for (int v : {60, 59, 5, 100, 99, 130, 0, -5, 1})
            values.push_back(v);
        for (int v : values) {
            slider.setValue(v);
            QCoreApplication::processEvents();
            const QImage shown = screenOf(testing::widgetOf(window));
            testing::widgetOf(window)->repaint();
            QVERIFY2(screenOf(testing::widgetOf(window)) == shown, qPrintable(QStringLiteral("at %1").arg(v)));
        }
    }
};

QTEST_MAIN(RepaintTest)
#include "RepaintTest.moc"
