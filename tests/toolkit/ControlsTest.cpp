// The controls as the game relies on them, with real widgets and real clicks: an image without
// Stretch takes each picture's size and one with Stretch keeps its own; a hidden image takes no
// click, not even at its place; a disabled button takes neither clicks nor the focus, and does not
// take the focus back when enabled; a slider shows a value beyond its scale at the nearer end;
// image-list items count from 1.
#include <QTest>
#include <QWindow>

#include "support/Fixture.h"
#include "support/Widgets.h"
#include "toolkit/TestHost.h"
#include "toolkit/Window.h"

namespace {

tk::WindowLayout smallWindow() {
    using namespace tk;
    return {
        .name = "Small",
        .caption = "Small",
        .background = kTeal,
        .clientWidth = 3000,
        .clientHeight = 3000,
        .clientAt = Point{150, 150},
        .icon = {},
        // clang-format off
        .controls = {
            image("Top", {300, 300, 900, 300}),
            image("Under", {300, 300, 900, 300}),
            image("Fir", {1500, 300, 900, 600}).stretched().pictured("fir.ico"),
            image("Egg", {1500, 1500, 150, 150}).pictured("egg.bmp"),
            button("Ok", "Ok", {300, 2400, 855, 375}).tab(0),
            button("Cancel", "Cancel", {1200, 2400, 855, 375}).tab(1),
            slider("Level", {300, 1500, 900, 300}),
            imageList("Pictures"),
        },
        // clang-format on
    };
}

tk::Picture distPicture(const char* file) { return tk::loadPicture(testing::distDir() + "/" + file); }

QPoint centreOf(const QWidget* widget) { return widget->geometry().center(); }

// A click as the screen makes it: at a point of the window, delivered to whatever lies there.
void clickWindowAt(tk::Window& window, QPoint point) {
    QTest::mouseClick(testing::widgetOf(window)->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

} // namespace

class ControlsTest : public QObject {
    Q_OBJECT

    struct Rig {
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window window{run, smallWindow()};
        std::vector<std::string> clicks;
        Rig() {
            for (const char* name : {"Top", "Under", "Fir", "Ok", "Cancel"})
                window.onClick(name, [this, name] { clicks.push_back(name); });
            window.show();
        }
    };

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void imageWithoutStretchTakesEachPicturesSize() {
        Rig rig;
        tk::Image& egg = rig.window.image("Egg");
        // The layout picture already sized it.
        QCOMPARE(egg.width(), 480.0f);
        QCOMPARE(egg.height(), 480.0f);
        tk::Image& top = rig.window.image("Top");
        QCOMPARE(top.width(), 900.0f);
        top.setPicture(distPicture("L1.bmp"));
        QCOMPARE(top.width(), 480.0f);
        QCOMPARE(top.height(), 480.0f);
        QCOMPARE(testing::widgetOf(top)->size(), QSize(32, 32));
        QCOMPARE(top.left(), 300.0f);
    }

    void imageWithStretchKeepsItsSize() {
        Rig rig;
        tk::Image& fir = rig.window.image("Fir");
        fir.setPicture(distPicture("L1.bmp"));
        QCOMPARE(fir.width(), 900.0f);
        QCOMPARE(fir.height(), 600.0f);
        QCOMPARE(testing::widgetOf(fir)->size(), QSize(60, 40));
        QCOMPARE(testing::picture(fir).name(), testing::distDir() + "/L1.bmp");
    }

    void hiddenImageTakesNoClick() {
        Rig rig;
        tk::Image& top = rig.window.image("Top");
        const QPoint place = centreOf(testing::widgetOf(top));
        clickWindowAt(rig.window, place);
        QCOMPARE(rig.clicks, std::vector<std::string>{"Top"});

        rig.clicks.clear();
        top.setVisible(false);
        QVERIFY(!testing::widgetOf(top)->isVisible());
        // At its place the click reaches the image below it...
        clickWindowAt(rig.window, place);
        QCOMPARE(rig.clicks, std::vector<std::string>{"Under"});
        // ...and with nothing below it, nothing at all.
        rig.window.image("Under").setVisible(false);
        rig.clicks.clear();
        clickWindowAt(rig.window, place);
        QVERIFY(rig.clicks.empty());
        QTest::mouseClick(testing::widgetOf(top), Qt::LeftButton, Qt::NoModifier,
                          testing::widgetOf(top)->rect().center());
        QVERIFY(rig.clicks.empty());

        // Shown again, it takes clicks again.
        top.setVisible(true);
        clickWindowAt(rig.window, place);
        QCOMPARE(rig.clicks, std::vector<std::string>{"Top"});
    }

    void disabledButtonIgnoresClicks() {
        Rig rig;
        tk::Button& ok = rig.window.button("Ok");
        ok.setEnabled(false);
        QTest::mouseClick(testing::widgetOf(ok), Qt::LeftButton, Qt::NoModifier,
                          testing::widgetOf(ok)->rect().center());
        clickWindowAt(rig.window, centreOf(testing::widgetOf(ok)));
        QVERIFY(rig.clicks.empty());
        ok.setEnabled(true);
        clickWindowAt(rig.window, centreOf(testing::widgetOf(ok)));
        QCOMPARE(rig.clicks, std::vector<std::string>{"Ok"});
    }

    // A focused button that is disabled gives the focus to nobody, so the keys go to the window,
    // and enabled again it leaves the focus with nobody: the keys still go to the window until Tab
    // or a click gives a control the focus, and that first Tab shows the focus frame.
    void disabledButtonCannotHoldTheFocus() {
        Rig rig;
        tk::Button& ok = rig.window.button("Ok");
        tk::Button& cancel = rig.window.button("Cancel");
        QVERIFY(testing::hasFocus(ok)); // first in the tab order
        ok.setEnabled(false);
        QVERIFY(!testing::hasFocus(ok));
        QCOMPARE(rig.window.focusedControl(), std::string());
        testing::setFocus(ok);
        QVERIFY(!testing::hasFocus(ok));
        ok.setEnabled(true);
        QVERIFY(!testing::hasFocus(ok));
        QCOMPARE(rig.window.focusedControl(), std::string());
        std::vector<int> keys;
        rig.window.onKeyDown = [&keys](int code) { keys.push_back(code); };
        QWidget* window = testing::widgetOf(rig.window);
        QTest::keyClick(window, Qt::Key_Right);
        QCOMPARE(keys, std::vector<int>{tk::kKeyRight});

        window->setAttribute(Qt::WA_KeyboardFocusChange, false);
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(rig.window.focusedControl(), std::string("Ok")); // the first of the tab order
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
        // From nobody, Shift+Tab goes to the last: the pictures that answer a click follow the buttons.
        ok.setEnabled(false);
        ok.setEnabled(true);
        QTest::keyClick(window, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(rig.window.focusedControl(), std::string("Fir"));

        // A click gives the focus to the button clicked, which keeps it until it is disabled.
        ok.setEnabled(false);
        QTest::mouseClick(testing::widgetOf(cancel), Qt::LeftButton, Qt::NoModifier,
                          testing::widgetOf(cancel)->rect().center());
        QCOMPARE(rig.window.focusedControl(), std::string("Cancel"));
        ok.setEnabled(true);
        QCOMPARE(rig.window.focusedControl(), std::string("Cancel"));
        cancel.setEnabled(false);
        cancel.setEnabled(true);
        QCOMPARE(rig.window.focusedControl(), std::string());
    }

    void sliderShowsValuesBeyondItsScaleAtTheNearerEnd_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside") << 57 << 57;
        QTest::newRow("bottom") << 0 << 0;
        QTest::newRow("top") << 100 << 100;
        QTest::newRow("above: a fed pet") << 130 << 100;
        QTest::newRow("far above") << 100000 << 100;
        QTest::newRow("below") << -5 << 0;
    }
    void sliderShowsValuesBeyondItsScaleAtTheNearerEnd() {
        QFETCH(int, value);
        QFETCH(int, shown);
        Rig rig;
        tk::Slider& level = *rig.window.findSlider("Level");
        level.setValue(value);
        QCOMPARE(testing::value(level), shown);
        QVERIFY(!rig.run.ended());
    }

    void imageListCountsFromOne() {
        Rig rig;
        tk::ImageList& list = *rig.window.findImageList("Pictures");
        QCOMPARE(testing::count(list), 0);
        QCOMPARE(list.add(distPicture("_FL1.bmp")), 1);
        QCOMPARE(list.add(distPicture("_FL2.bmp")), 2);
        QCOMPARE(list.add(distPicture("sun.ico")), 3);
        QCOMPARE(testing::fileName(list.picture(1).name()), std::string("_FL1.bmp"));
        QCOMPARE(testing::fileName(list.picture(3).name()), std::string("sun.ico"));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, list.picture(0));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, list.picture(4));
        // An item's picture can be shown in an image.
        tk::Image& top = rig.window.image("Top");
        top.setPicture(list.picture(2));
        QCOMPARE(testing::fileName(testing::picture(top).name()), std::string("_FL2.bmp"));
        QCOMPARE(top.width(), 480.0f);
    }

    void controlsAreFoundWithoutRegardToCase() {
        Rig rig;
        QCOMPARE(&rig.window.image("top"), &rig.window.image("TOP"));
        QVERIFY(rig.window.findButton("ok"));
        QVERIFY(!rig.window.findImage("Ok"));
        QVERIFY(!rig.window.findTimer("Nothing"));
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
