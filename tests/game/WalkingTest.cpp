// Walking: 100 twips a tick, turning on the tick that finds the pet at or past a fir's edge
// (judged by the place and picture width before the move) and moving away on that same tick;
// the arrows set the direction only while no button holds the focus; "Ходить" puts the pet back
// to walking at once from every state.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::AssetCopy;
using testing::Fixture;
using testing::bitmapOf;
using testing::qs;

namespace {

// The time of the n-th walking tick after a fresh start: hatching ends at 4.2 s.
int walkingTickMs(int n) { return 4400 + 200 * (n - 1); }

const char* const kButtons[] = {"B_death", "B_Sleep", "B_Go", "B_play", "B_robot", "B_food", "Command1", "B_med"};

void disableEveryButton(Fixture& f) {
    for (const char* name : kButtons)
        f.window().button(name).setEnabled(false);
}

// The pet walking, placed by hand: the next tick is its first walking tick.
void walkFrom(Fixture& f, float left, int step) {
    f.start();
    f.click("B_Go");
    f.game().Image1->setLeft(left);
    f.game().Step = step;
}

} // namespace

class WalkingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // From the hatching place to the left fir, back to the right fir, and away from it again.
    void roundTrip_data() {
        QTest::addColumn<int>("tick");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("step");
        QTest::newRow("first step left") << 1 << 3740 << "L1.bmp" << -100;
        QTest::newRow("second step") << 2 << 3640 << "L2.bmp" << -100;
        QTest::newRow("tick 23 at 1540, not yet at the fir") << 23 << 1540 << "L1.bmp" << -100;
        QTest::newRow("tick 24 moves to 1440, past the fir's edge") << 24 << 1440 << "L2.bmp" << -100;
        QTest::newRow("tick 25 finds 1440: turns and steps right") << 25 << 1540 << "R1.bmp" << 100;
        QTest::newRow("tick 26") << 26 << 1640 << "R2.bmp" << 100;
        QTest::newRow("tick 63: right edge 5820") << 63 << 5340 << "R1.bmp" << 100;
        QTest::newRow("tick 64: right edge 5920, past the fir") << 64 << 5440 << "R2.bmp" << 100;
        QTest::newRow("tick 65 finds it: turns and steps left") << 65 << 5340 << "L1.bmp" << -100;
        QTest::newRow("tick 66") << 66 << 5240 << "L2.bmp" << -100;
    }
    void roundTrip() {
        QFETCH(int, tick);
        QFETCH(int, left);
        QFETCH(QString, picture);
        QFETCH(int, step);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(walkingTickMs(tick));
        auto& g = f.game();
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(g.Image1->left(), float(left));
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(g.Step, step);
        QCOMPARE(g.Image1->width(), 480.0f);
        // The tick before had not moved it yet.
        f.advance(199);
        QCOMPARE(g.Image1->left(), float(left));
    }

    // One tick from a place set by hand, at and around both firs' edges.
    void turnTests_data() {
        QTest::addColumn<float>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("rightFirLeft");
        QTest::addColumn<float>("to");
        QTest::addColumn<QString>("picture");
        QTest::newRow("left edge on the left fir's edge 1455: turns") << 1455.0f << -100 << 5880.0f << 1555.0f << "R1.bmp";
        QTest::newRow("left edge 1456: goes on left") << 1456.0f << -100 << 5880.0f << 1356.0f << "L1.bmp";
        QTest::newRow("right edge 5879: goes on right") << 5399.0f << 100 << 5880.0f << 5499.0f << "R1.bmp";
        QTest::newRow("right edge on the right fir's edge 5880: turns") << 5400.0f << 100 << 5880.0f << 5300.0f << "L1.bmp";
        QTest::newRow("right edge beyond: turns") << 5450.0f << 100 << 5880.0f << 5350.0f << "L1.bmp";
        QTest::newRow("past the left fir walking right: goes on") << 1000.0f << 100 << 5880.0f << 1100.0f << "R1.bmp";
        QTest::newRow("at both firs: the right one wins") << 1400.0f << 100 << 1500.0f << 1300.0f << "L1.bmp";
    }
    void turnTests() {
        QFETCH(float, from);
        QFETCH(int, step);
        QFETCH(float, rightFirLeft);
        QFETCH(float, to);
        QFETCH(QString, picture);
        Fixture f{"Mimzel10"};
        walkFrom(f, from, step);
        f.game().Image2->setLeft(rightFirLeft);
        f.advance(200);
        QCOMPARE(f.game().Image1->left(), to);
        QCOMPARE(qs(f.petPicture()), picture);
    }

    // The right-edge test uses the width of the picture the last tick showed.
    void turnUsesTheWidthOfThePictureShownBefore() {
        AssetCopy copy;
        copy.write("R1.bmp", bitmapOf(48, 32, Qt::yellow)); // 720 twips wide
        Fixture f{"Mimzel10", copy.programFolder("Mimzel10")};
        walkFrom(f, 5060, 100);
        f.advance(200); // egg width 480: 5540 < 5880, on to 5160 showing the wide R1
        QCOMPARE(f.game().Image1->left(), 5160.0f);
        QCOMPARE(f.game().Image1->width(), 720.0f);
        f.advance(200); // 5160 + 720 = 5880: turns
        QCOMPARE(f.game().Image1->left(), 5060.0f);
        QCOMPARE(f.petPicture(), std::string("L2.bmp"));
        QCOMPARE(f.game().Image1->width(), 480.0f);
    }

    // At start the focus is on "Умереть": arrows move the focus between the buttons only.
    void arrowsOnAFocusedButtonLeaveTheDirection_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::newRow("right: to Спать") << int(Qt::Key_Right) << "B_Sleep";
        QTest::newRow("left: round to Лечить") << int(Qt::Key_Left) << "B_med";
    }
    void arrowsOnAFocusedButtonLeaveTheDirection() {
        QFETCH(int, key);
        QFETCH(QString, focus);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4400);
        f.press(key);
        QCOMPARE(qs(f.window().focusedControl()), focus);
        QCOMPARE(f.game().Step, -100);
        f.advance(200);
        QCOMPARE(f.game().Image1->left(), 3640.0f);
    }

    // "Играть" turns every button off, so the arrows reach the pet.
    void arrowsSteerWhenNoButtonHasTheFocus() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4400);
        f.click("B_play");
        QCOMPARE(f.window().focusedControl(), std::string());
        auto& g = f.game();
        f.press(Qt::Key_Right);
        QCOMPARE(g.Step, 100);
        QCOMPARE(g.State, std::string("P"));
        QCOMPARE(g.Image1->left(), 3740.0f); // the direction shows at the next tick
        f.advance(200);
        QCOMPARE(g.Image1->left(), 3840.0f);
        QCOMPARE(f.petPicture(), std::string("R2.bmp"));
        f.press(Qt::Key_Left);
        QCOMPARE(g.Step, -100);
        f.press(Qt::Key_Up);
        f.press(Qt::Key_Space);
        QCOMPARE(g.Step, -100);
        f.advance(200);
        QCOMPARE(g.Image1->left(), 3740.0f);
    }

    // In a state that does not walk, an arrow sets the direction and nothing else.
    void arrowWhileAsleepChangesTheDirectionOnly() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4400);
        f.click("B_Sleep");
        disableEveryButton(f);
        f.press(Qt::Key_Right);
        auto& g = f.game();
        QCOMPARE(g.Step, 100);
        QCOMPARE(g.State, std::string("S"));
        f.advance(2500); // two sleep ticks; the rested pet would wake at 7 s
        QCOMPARE(g.State, std::string("S"));
        QCOMPARE(f.petPicture(), std::string("ss2.bmp"));
        QCOMPARE(g.Image1->left(), 3740.0f);
        f.window().button("B_Go").setEnabled(true);
        f.click("B_Go");
        f.advance(200);
        QCOMPARE(g.Image1->left(), 3840.0f);
    }

    // At the left fir the next tick turns the pet right whatever arrow was pressed.
    void arrowAtTheLeftFirChangesNothingVisible_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("no key") << 0;
        QTest::newRow("right arrow") << int(Qt::Key_Right);
        QTest::newRow("left arrow") << int(Qt::Key_Left);
    }
    void arrowAtTheLeftFirChangesNothingVisible() {
        QFETCH(int, key);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(walkingTickMs(24));
        QCOMPARE(f.game().Image1->left(), 1440.0f);
        disableEveryButton(f);
        if (key)
            f.press(key);
        f.advance(200);
        QCOMPARE(f.game().Image1->left(), 1540.0f);
        QCOMPARE(f.petPicture(), std::string("R1.bmp"));
        QCOMPARE(f.game().Step, 100);
    }

    void goButtonWalksAtOnceFromEveryState_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("state");
        QTest::newRow("hatching") << "hatching" << "B";
        QTest::newRow("sleeping under the moon") << "sleeping" << "S";
        QTest::newRow("eating") << "eating" << "E";
        QTest::newRow("medicine") << "medicine" << "M";
        QTest::newRow("dead") << "dead" << "D";
        QTest::newRow("begging") << "begging" << "W";
        QTest::newRow("knocked out in the game") << "hit" << "P";
        QTest::newRow("friends visit") << "friends" << "F";
        QTest::newRow("end of the game, objects falling") << "game over" << "P";
    }
    void goButtonWalksAtOnceFromEveryState() {
        QFETCH(QString, from);
        QFETCH(QString, state);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        if (from != "hatching")
            f.advance(4400);
        if (from == "sleeping") {
            f.click("B_Sleep");
            f.advance(1000);
            QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        } else if (from == "eating") {
            f.click("B_food");
            f.clickFood("Image1");
            f.advance(1000);
        } else if (from == "medicine") {
            f.click("B_med");
            f.advance(700);
        } else if (from == "dead") {
            f.click("B_death");
            f.advance(200);
        } else if (from == "begging") {
            g.Satiety = 25;
            f.advance(1000);
        } else if (from == "hit" || from == "game over") {
            f.click("B_play");
            f.advance(100);
            if (from == "hit") {
                g.I4->setLeft(g.Image1->left());
                g.I4->setTop(g.Image1->top() - 10);
                f.advance(10);
                QVERIFY(!g.Timer1->enabled());
            }
        } else if (from == "friends") {
            f.click("B_robot");
            for (int i = 0; i < 100 && g.State != "F"; ++i)
                f.advance(150);
            f.advance(500);
            QVERIFY(!g.Timer2->enabled());
        }
        QCOMPARE(qs(g.State), state);
        const float lefts[] = {g.I4->left(), g.I5->left(), g.I6->left()};
        const float petLeft = g.Image1->left();

        if (from == "game over")
            f.host.handle([&] { g.B_Go_Click(); }); // as the end of the game does
        else
            f.click("B_Go");
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
        QCOMPARE(g.Timer1->intervalMs(), 200);
        QVERIFY(g.Timer1->enabled());
        QVERIFY(!g.Timer2->enabled());
        QVERIFY(!g.Timer3->enabled());
        QCOMPARE(g.I4->top(), -800.0f);
        QCOMPARE(g.I5->top(), -2000.0f);
        QCOMPARE(g.I6->top(), -3000.0f);
        QCOMPARE(g.I4->left(), lefts[0]);
        QCOMPARE(g.I5->left(), lefts[1]);
        QCOMPARE(g.I6->left(), lefts[2]);
        QCOMPARE(g.Image1->left(), petLeft);
        // The first walking tick comes one full 200 ms later.
        f.advance(199);
        QCOMPARE(g.Image1->left(), petLeft);
        f.advance(1);
        QVERIFY(g.Image1->left() != petLeft);
        QCOMPARE(f.host.quitStatus, -1);
    }

    // "Ходить" stops the robot where it is, still in sight, and leaves the buttons as they are.
    void goButtonFreezesTheRobot() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4400);
        f.click("B_robot");
        f.advance(450);
        auto& g = f.game();
        const float robotLeft = g.Im_robot->left();
        QCOMPARE(robotLeft, -200.0f);
        f.click("B_Go");
        f.advance(3000);
        QCOMPARE(g.Im_robot->left(), robotLeft);
        QVERIFY(g.Im_robot->visible());
        for (const char* name : kButtons)
            QVERIFY2(f.window().button(name).enabled(), name);
    }
};

QTEST_MAIN(WalkingTest)
#include "WalkingTest.moc"
