// Keys: the window's KeyDown gets only the presses that no focused control takes. An arrow on a
// focused button moves the focus along the tab order and goes no further; with nothing focusable
// the window gets each key with its key code (37 left, 39 right). A picture that answers a click
// is reached by Tab and clicked by Space or Return.
#include <QTest>
#include <QWindow>

#include "support/Widgets.h"
#include "toolkit/TestHost.h"
#include "toolkit/Window.h"

namespace {

tk::WindowLayout buttonsWindow(bool withButtons) {
    using namespace tk;
    WindowLayout layout{
        .name = "Keys",
        .caption = "Keys",
        .background = kTeal,
        .clientWidth = 4500,
        .clientHeight = 1500,
        .clientAt = Point{150, 150},
        .icon = {},
        // clang-format off
        .controls = {
            // Layout order differs from tab order on purpose.
            button("Third", "3", {2400, 600, 855, 375}).tab(2),
            button("First", "1", {120, 600, 855, 375}).tab(0),
            button("Second", "2", {1200, 600, 855, 375}).tab(1),
            slider("Level", {120, 120, 2000, 300}),
            image("Pet", {3500, 600, 480, 480}).pictured("egg.bmp"),
        },
        // clang-format on
    };
    if (!withButtons)
        layout.without({"First", "Second", "Third"});
    return layout;
}

} // namespace

class KeysTest : public QObject {
    Q_OBJECT

    struct Rig {
        explicit Rig(bool withButtons) : window(run, buttonsWindow(withButtons)) {
            window.onKeyDown = [this](int code) { keys.push_back(code); };
            window.show();
        }
        // A key as the screen delivers it: to the window, which hands it to its focused control.
        void press(Qt::Key key) { QTest::keyClick(testing::widgetOf(window)->windowHandle(), key); }

        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window window;
        std::vector<int> keys;
    };

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void arrowOnFocusedButtonMovesTheFocus_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to");
        QTest::newRow("right to the next") << "First" << int(Qt::Key_Right) << "Second";
        QTest::newRow("down to the next") << "Second" << int(Qt::Key_Down) << "Third";
        QTest::newRow("left to the previous") << "Second" << int(Qt::Key_Left) << "First";
        QTest::newRow("up to the previous") << "Third" << int(Qt::Key_Up) << "Second";
        QTest::newRow("right from the last wraps") << "Third" << int(Qt::Key_Right) << "First";
        QTest::newRow("left from the first wraps") << "First" << int(Qt::Key_Left) << "Third";
    }
    void arrowOnFocusedButtonMovesTheFocus() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        Rig rig(true);
        testing::setFocus(rig.window.button(from.toStdString()));
        rig.press(Qt::Key(key));
        QCOMPARE(QString::fromStdString(rig.window.focusedControl()), to);
        QVERIFY(rig.keys.empty());
    }

    void focusStartsOnTheFirstInTabOrder() {
        Rig rig(true);
        QCOMPARE(rig.window.focusedControl(), std::string("First"));
        QVERIFY(testing::hasFocus(rig.window.button("First")));
    }

    void disabledButtonsAreSkipped() {
        Rig rig(true);
        rig.window.button("Second").setEnabled(false);
        rig.press(Qt::Key_Right);
        QCOMPARE(rig.window.focusedControl(), std::string("Third"));
        QVERIFY(rig.keys.empty());
    }

    void withNothingFocusableTheWindowGetsTheKeys_data() {
        QTest::addColumn<bool>("withButtons");
        QTest::newRow("no buttons") << false;
        QTest::newRow("every button disabled") << true;
    }
    void withNothingFocusableTheWindowGetsTheKeys() {
        QFETCH(bool, withButtons);
        Rig rig(withButtons);
        for (const char* name : {"First", "Second", "Third"})
            if (tk::Button* b = rig.window.findButton(name))
                b->setEnabled(false);
        QCOMPARE(rig.window.focusedControl(), std::string());
        rig.press(Qt::Key_Left);
        rig.press(Qt::Key_Right);
        rig.press(Qt::Key_Up);
        rig.press(Qt::Key_Down);
        QCOMPARE(rig.keys, (std::vector<int>{37, 39, 38, 40}));
    }

    void keyCodesOfOtherKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("code");
        QTest::newRow("letter") << int(Qt::Key_A) << 65;
        QTest::newRow("digit") << int(Qt::Key_7) << 55;
        QTest::newRow("space") << int(Qt::Key_Space) << 32;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 27;
    }
    void keyCodesOfOtherKeys() {
        QFETCH(int, key);
        QFETCH(int, code);
        Rig rig(false);
        rig.press(Qt::Key(key));
        QCOMPARE(rig.keys, std::vector<int>{code});
    }

    // A picture that answers a click takes the focus by Tab, after the layout's own order; Space
    // or Return on it is one click and no key for the window, and the arrows on it still reach
    // the window. A picture without a click stays out of the way.
    void clickablePictureTakesTheKeys() {
        Rig plain(true);
        plain.press(Qt::Key_Tab);
        plain.press(Qt::Key_Tab);
        plain.press(Qt::Key_Tab);
        QCOMPARE(plain.window.focusedControl(), std::string("First"));

        Rig rig(true);
        int clicks = 0;
        rig.window.onClick("Pet", [&clicks] { ++clicks; });
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            order << QString::fromStdString(rig.window.focusedControl());
            rig.press(Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"First", "Second", "Third", "Pet", "First"}));
        rig.press(Qt::Key_Backtab); // from Second
        rig.press(Qt::Key_Backtab);
        QCOMPARE(rig.window.focusedControl(), std::string("Pet"));
        rig.press(Qt::Key_Space);
        rig.press(Qt::Key_Return);
        QCOMPARE(clicks, 2);
        QVERIFY(rig.keys.empty());
        rig.press(Qt::Key_Left);
        QCOMPARE(rig.keys, std::vector<int>{37});
        QCOMPARE(rig.window.focusedControl(), std::string("Pet"));
    }

    // The slider is for showing only: it never takes the arrows from the window.
    void sliderTakesNoFocus() {
        Rig rig(false);
        QWidget* slider = testing::widgetOf(rig.window)->findChild<QWidget*>("Level");
        QVERIFY(slider);
        QTest::mouseClick(testing::widgetOf(rig.window)->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          slider->geometry().center());
        QVERIFY(!slider->hasFocus());
        QCOMPARE(rig.window.focusedControl(), std::string());
        rig.window.findSlider("Level")->setValue(0);
        rig.press(Qt::Key_Right);
        QCOMPARE(rig.keys, std::vector<int>{39});
        QCOMPARE(testing::value(*rig.window.findSlider("Level")), 0);
    }
};

QTEST_MAIN(KeysTest)
#include "KeysTest.moc"
