// Windows: show is non-modal; Load runs before the first showing and again after a close by the
// frame, which discards the controls, while hiding keeps everything; the timers the layout
// enables start once the window has loaded; Left, Top, Width and Height are the outer geometry.
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <limits>

#include "support/Widgets.h"
#include "toolkit/TestHost.h"
#include "toolkit/Window.h"

namespace {

tk::WindowLayout timedWindow(std::string name, std::optional<tk::Point> at) {
    using namespace tk;
    return {
        .name = name,
        .caption = name,
        .background = kTeal,
        .clientWidth = 3000,
        .clientHeight = 1500,
        .clientAt = at,
        .icon = {},
        // clang-format off
        .controls = {
            timer("Running", 100, On),
            timer("Idle", 100, Off),
            button("Go", "Go", {120, 120, 855, 375}),
            image("Pet", {1200, 120, 480, 480}).pictured("egg.bmp"),
        },
        // clang-format on
    };
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

    struct Rig {
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window main{run, timedWindow("Main", tk::Point{45, 345})};
        std::vector<std::string> log;

        Rig() { watch(main, "main"); }
        void watch(tk::Window& w, const std::string& who) {
            // The timers are made anew with the controls, so Load binds them.
            w.onLoad = [this, &w, who] {
                log.push_back(who + " load" + (testing::widgetOf(w)->isVisible() ? " while visible" : "") +
                              (w.timer("Running").enabled() ? " with timer running" : ""));
                w.timer("Running").onTimer = [this, who] { log.push_back(who + " tick"); };
                w.timer("Idle").onTimer = [this, who] { log.push_back(who + " idle tick"); };
            };
            w.onClick("Go", [this, who] { log.push_back(who + " go"); });
        }
        void advance(long long ms) { host.clock().advance(ms); }
    };

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void loadRunsBeforeTheFirstShowingOnly() {
        Rig rig;
        QVERIFY(!rig.main.loaded());
        rig.main.show();
        QVERIFY(rig.main.visible());
        rig.main.show();
        rig.main.hide();
        QVERIFY(!rig.main.visible());
        QVERIFY(rig.main.loaded());
        rig.main.show();
        QCOMPARE(rig.log, std::vector<std::string>{"main load"});
    }

    void layoutTimersStartOnlyOnceLoaded() {
        Rig rig;
        rig.advance(1000);
        QVERIFY(rig.log.empty());
        QVERIFY(!rig.main.timer("Running").enabled());
        rig.main.show();
        QVERIFY(rig.main.timer("Running").enabled());
        QVERIFY(!rig.main.timer("Idle").enabled());
        rig.advance(250);
        QCOMPARE(rig.log, (std::vector<std::string>{"main load", "main tick", "main tick"}));
    }

    void hidingKeepsTimersAndControls() {
        Rig rig;
        rig.main.show();
        rig.main.image("Pet").setLeft(2000);
        rig.main.hide();
        rig.advance(100);
        QCOMPARE(rig.main.image("Pet").left(), 2000.0f);
        QCOMPARE(rig.log, (std::vector<std::string>{"main load", "main tick"}));
    }

    void closeByTheFrameUnloads() {
        Rig rig;
        int closes = 0;
        rig.main.onClosedByFrame = [&] { ++closes; };
        rig.main.show();
        rig.main.image("Pet").setLeft(2000);
        testing::widgetOf(rig.main)->close();
        QCOMPARE(closes, 1);
        QVERIFY(!rig.main.loaded());
        QVERIFY(!rig.main.visible());
        rig.advance(500);
        QCOMPARE(rig.log, std::vector<std::string>{"main load"}); // no tick from the discarded timers
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // The next show builds the layout anew, runs Load again and starts its timers again.
        rig.main.show();
        QCOMPARE(rig.main.image("Pet").left(), 1200.0f);
        rig.advance(100);
        QCOMPARE(rig.log, (std::vector<std::string>{"main load", "main load", "main tick"}));
        // Clicks bound before the close are bound to the new controls too.
        QTest::mouseClick(testing::widgetOf(rig.main.button("Go")), Qt::LeftButton);
        QCOMPARE(rig.log.back(), std::string("main go"));
    }

    void showIsNonModal() {
        Rig rig;
        tk::Window other{rig.run, timedWindow("Other", std::nullopt)};
        rig.watch(other, "other");
        rig.main.show();
        other.show(); // returns at once
        QVERIFY(other.visible());
        rig.advance(100);
        QTest::mouseClick(testing::widgetOf(rig.main.button("Go")), Qt::LeftButton);
        QCOMPARE(rig.log, (std::vector<std::string>{"main load", "other load", "main tick", "other tick", "main go"}));
    }

    void endOfProgramStopsEverything() {
        Rig rig;
        tk::Window other{rig.run, timedWindow("Other", std::nullopt)};
        rig.watch(other, "other");
        rig.main.show();
        other.show();
        rig.run.endProgram();
        QCOMPARE(rig.host.quitStatus, 0);
        QVERIFY(!rig.main.visible());
        QVERIFY(!other.visible());
        rig.advance(1000);
        rig.main.show(); // after the end nothing shows or loads again
        QVERIFY(!rig.main.visible());
        QCOMPARE(rig.log, (std::vector<std::string>{"main load", "other load"}));
    }

    // A window activated again with no control in focus keeps none, whatever Qt's focus chain
    // would choose: Space presses nothing (not the pet's picture, which takes Tab) and the arrows
    // reach the window's key handler. The focus gets lost as in the game: the focused button is
    // disabled and enabled again; and the window is left for another, which is then closed by its
    // frame or simply left again.
    void activationGivesNoControlTheFocus_data() {
        QTest::addColumn<bool>("closeOther");
        QTest::newRow("back from another window") << false;
        QTest::newRow("the other window closed by its frame") << true;
    }
    void activationGivesNoControlTheFocus() {
        QFETCH(bool, closeOther);
        Rig rig;
        rig.main.onClick("Pet", [&] { rig.log.push_back("pet"); });
        rig.main.onKeyDown = [&](int key) { rig.log.push_back("key " + std::to_string(key)); };
        rig.main.show();
        QWidget* main = testing::widgetOf(rig.main);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(rig.main.focusedControl(), std::string("Go"));
        // The game's buttons are disabled and enabled again: the focus is nobody's.
        rig.main.button("Go").setEnabled(false);
        rig.main.button("Go").setEnabled(true);
        QCOMPARE(rig.main.focusedControl(), std::string());

        tk::Window other{rig.run, timedWindow("Other", std::nullopt)};
        other.show();
        QWidget* away = testing::widgetOf(other);
        away->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(away));
        if (closeOther)
            away->close();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QCOMPARE(rig.main.focusedControl(), std::string());
        rig.log.clear();
        QTest::keyClick(main->windowHandle(), Qt::Key_Space);
        QTest::keyClick(main->windowHandle(), Qt::Key_Left);
        QCOMPARE(rig.log, (std::vector<std::string>{"key 32", "key 37"}));
        // Tab still goes to the first control of the tab order, the focus frame with it.
        QTest::keyClick(main->windowHandle(), Qt::Key_Tab);
        QCOMPARE(rig.main.focusedControl(), std::string("Go"));
    }

    // The layout places the client area; the window's own numbers include whatever frame the
    // screen draws around it.
    void geometryIsTheOuterOneInTwips() {
        Rig rig;
        rig.main.show();
        const QWidget* w = testing::widgetOf(rig.main);
        QCOMPARE(w->geometry(), QRect(3, 23, 200, 100));
        const QRect outer = w->frameGeometry();
        QVERIFY(outer.contains(w->geometry()));
        QCOMPARE(rig.main.left(), float(outer.x() * 15));
        QCOMPARE(rig.main.top(), float(outer.y() * 15));
        QCOMPARE(rig.main.width(), float(outer.width() * 15));
        QCOMPARE(rig.main.height(), float(outer.height() * 15));
        QVERIFY(rig.main.width() >= 3000.0f);

        rig.main.setLeft(1500);
        QCOMPARE(rig.main.left(), 1500.0f);
        QCOMPARE(w->frameGeometry().x(), 100);
        QCOMPARE(w->frameGeometry().y(), outer.y());
        rig.main.setTop(3000);
        QCOMPARE(rig.main.top(), 3000.0f);
        QCOMPARE(w->frameGeometry().topLeft(), QPoint(100, 200));
        QCOMPARE(w->size(), QSize(200, 100));
    }

    // A Load handler may place its window before it is first shown, as the food window does.
    void placeSetInLoadHoldsAtTheFirstShowing() {
        Rig rig;
        tk::Window other{rig.run, timedWindow("Other", std::nullopt)};
        other.onLoad = [&] { other.setLeft(rig.main.left() + rig.main.width()); };
        rig.main.show();
        other.show();
        const float besideMain = rig.main.left() + rig.main.width();
        QCOMPARE(other.left(), besideMain);
        QCOMPARE(float(testing::widgetOf(other)->frameGeometry().x() * 15), besideMain);
    }

    // A window asked, before its first showing, to stand partly off the screen's available area
    // is moved in by the least distance, its whole frame on the screen; the other coordinate
    // stays. Each row: where the frame is asked to stand, in pixels (none: not asked), and where
    // it stands, counted from the screen's far edges where negative (none: the client area where
    // the layout puts it, 3, 23).
    void placeOffTheScreenIsMovedInByTheLeastDistance_data() {
        QTest::addColumn<int>("askLeft");
        QTest::addColumn<int>("askTop");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        const int none = std::numeric_limits<int>::min();
        // clang-format off
        QTest::newRow("fits")              << 100    << 50     << 100  << 50;
        QTest::newRow("past the right")    << 100000 << none   << -1   << none;
        QTest::newRow("left of the screen")<< -40    << none   << 0    << none;
        QTest::newRow("above the screen")  << none   << -40    << none << 0;
        QTest::newRow("below the screen")  << none   << 100000 << none << -1;
        QTest::newRow("off two edges")     << -40    << 100000 << 0    << -1;
        // clang-format on
    }
    void placeOffTheScreenIsMovedInByTheLeastDistance() {
        QFETCH(int, askLeft);
        QFETCH(int, askTop);
        QFETCH(int, left);
        QFETCH(int, top);
        const int none = std::numeric_limits<int>::min();
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window w{run, timedWindow("Main", tk::Point{45, 345})};
        w.onLoad = [&] {
            if (askLeft != none)
                w.setLeft(askLeft * 15.0f);
            if (askTop != none)
                w.setTop(askTop * 15.0f);
        };
        w.show();
        const QRect area = testing::widgetOf(w)->screen()->availableGeometry();
        const QRect frame = testing::widgetOf(w)->frameGeometry();
        const QRect client = testing::widgetOf(w)->geometry();
        if (left == none)
            QCOMPARE(client.x(), 3);
        else
            QCOMPARE(frame.x(), left >= 0 ? left : area.right() + 1 - frame.width());
        if (top == none)
            QCOMPARE(client.y(), 23);
        else
            QCOMPARE(frame.y(), top >= 0 ? top : area.bottom() + 1 - frame.height());
        QVERIFY(area.contains(frame));
        QCOMPARE(w.left(), float(frame.x() * 15));
    }

    // A window hidden and shown again is the same window: it comes back where its frame stood,
    // both coordinates, and reads so while hidden; a place set while it is hidden is kept for
    // the next showing. A window closed by its frame is loaded anew, and its Load places it.
    void shownAgainComesBackWhereItWas_data() {
        QTest::addColumn<int>("leftWhileHidden"); // in pixels, or none
        QTest::addColumn<bool>("close");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        const int none = std::numeric_limits<int>::min();
        // clang-format off
        QTest::newRow("shown again after a hide: its last place") << none << false << 100 << 50;
        QTest::newRow("moved while hidden: there, its top kept")   << 200  << false << 200 << 50;
        QTest::newRow("closed by its frame: its Load's place")     << none << true  << 300 << none;
        // clang-format on
    }
    void shownAgainComesBackWhereItWas() {
        QFETCH(int, leftWhileHidden);
        QFETCH(bool, close);
        QFETCH(int, left);
        QFETCH(int, top);
        const int none = std::numeric_limits<int>::min();
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        tk::Window w{run, timedWindow("Main", tk::Point{45, 345})};
        int loads = 0;
        w.onLoad = [&] {
            if (loads++ > 0)
                w.setLeft(300 * 15.0f);
        };
        w.show();
        w.setLeft(100 * 15.0f);
        w.setTop(50 * 15.0f);
        if (close) {
            testing::widgetOf(w)->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            w.hide();
            QCOMPARE(w.left(), 100 * 15.0f);
            QCOMPARE(w.top(), 50 * 15.0f);
            if (leftWhileHidden != none) {
                w.setLeft(leftWhileHidden * 15.0f);
                QCOMPARE(w.left(), leftWhileHidden * 15.0f);
                QCOMPARE(w.top(), 50 * 15.0f);
            }
        }
        w.show();
        QCOMPARE(loads, close ? 2 : 1);
        const QRect frame = testing::widgetOf(w)->frameGeometry();
        QCOMPARE(frame.x(), left);
        if (top == none)
            QCOMPARE(testing::widgetOf(w)->geometry().y(), 23);
        else
            QCOMPARE(frame.y(), top);
        QCOMPARE(w.left(), float(frame.x() * 15));
        QCOMPARE(w.top(), float(frame.y() * 15));
    }
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
