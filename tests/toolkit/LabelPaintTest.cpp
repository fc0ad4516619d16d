// A label leaves out of its drawing the parts of a repaint where its text has no ink, which is
// what keeps the vitals labels from redrawing with their sliders. What is on the screen must not
// change for it: a repaint anywhere over the label, across its text or beside it, shows the text
// as before.
#include <QScreen>
#include <QTest>
#include <QWidget>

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
        .controls = {
            slider("Slider1", {240, 495, 2775, 630}),
            label("Label2", "Бодрость", {240, 255, 2775, 255}),
        },
    };
}

QImage screenOf(QWidget* window) { return window->screen()->grabWindow(window->winId()).toImage(); }

} // namespace

class LabelPaintTest : public QObject {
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
        tk::Window window{host, labelOverSlider()};
        window.show();
        auto* label = window.widget()->findChild<QWidget*>("Label2");
        QVERIFY(label);
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        const QImage before = screenOf(window.widget());
        const int strips = rows ? label->height() : label->width();
        for (int at = 0; at < strips; ++at) {
            label->update(rows ? QRect(0, at, label->width(), 1) : QRect(at, 0, 1, label->height()));
            QCoreApplication::processEvents();
            QVERIFY2(screenOf(window.widget()) == before, qPrintable(QStringLiteral("strip %1").arg(at)));
        }
    }

    // The slider's own repaint, over the row the two share.
    void newSliderValueKeepsTheLabel() {
        tk::TestHost host{"/games/pet"};
        tk::Window window{host, labelOverSlider()};
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(window.widget()));
        window.findSlider("Slider1")->setValue(99);
        QCoreApplication::processEvents();
        const QImage before = screenOf(window.widget());
        window.findSlider("Slider1")->setValue(42);
        QCoreApplication::processEvents();
        window.findSlider("Slider1")->setValue(99);
        QCoreApplication::processEvents();
        QCOMPARE(screenOf(window.widget()), before);
    }
};

QTEST_MAIN(LabelPaintTest)
#include "LabelPaintTest.moc"
