// Walking: 100 twips a tick, turning on the tick that finds the pet at or past a fir's edge
// (judged by the place and picture width before the move) and moving away on that same tick;
// the arrows set the direction only while no button holds the focus, in the editions that have
// them; "Ходить" puts the pet back to walking at once from every state, or only walks on in the
// editions where it does no more. The stretched pet of the earlier editions turns by its fixed
// width.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Scenes.h"
#include "support/Widgets.h"

using testing::AssetCopy;
using testing::bitmapOf;
using testing::bringTo;
using testing::Fixture;
using testing::isWalkingPicture;
using testing::nameOf;
using testing::qs;
using testing::Scene;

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
    f.game().controls.Image1->setLeft(left);
    f.game().state.Step = step;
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
        QCOMPARE(g.state.State, std::string("G"));
        QCOMPARE(g.controls.Image1->left(), float(left));
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(g.state.Step, step);
        QCOMPARE(g.controls.Image1->width(), 480.0f);
        // The tick before had not moved it yet.
        f.advance(199);
        QCOMPARE(g.controls.Image1->left(), float(left));
    }

    // One tick from a place set by hand, at and around both firs' edges. The stretched pet of
    // Mimzel6, Mimzel5 and Mimzel2 turns by its fixed width of 1095 twips, whatever the picture.
    void turnTests_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<float>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<float>("rightFirLeft"); // 0: where the layout has it
        QTest::addColumn<float>("to");
        QTest::addColumn<float>("petWidth");
        const auto row = [](const char* name, const char* edition, float from, int step, float rightFirLeft, float to,
                            float width) {
            QTest::newRow(name) << edition << from << step << rightFirLeft << to << width;
        };
        row("Mimzel10: left edge on the left fir's edge 1455 = 120 + 1335: turns", "Mimzel10", 1455, -100, 0, 1555,
            480);
        row("Mimzel10: left edge 1456: goes on left", "Mimzel10", 1456, -100, 0, 1356, 480);
        row("Mimzel10: right edge 5879: goes on right", "Mimzel10", 5399, 100, 0, 5499, 480);
        row("Mimzel10: right edge on the right fir's edge 5880: turns", "Mimzel10", 5400, 100, 0, 5300, 480);
        row("Mimzel10: right edge beyond: turns", "Mimzel10", 5450, 100, 0, 5350, 480);
        row("Mimzel10: past the left fir walking right: goes on", "Mimzel10", 1000, 100, 0, 1100, 480);
        row("Mimzel10: at both firs: the right one wins", "Mimzel10", 1400, 100, 1500, 1300, 480);
        row("Mimzel34: left edge on the left fir's edge 1335 = 0 + 1335: turns", "Mimzel34", 1335, -100, 0, 1435, 480);
        row("Mimzel34: left edge 1336: goes on left", "Mimzel34", 1336, -100, 0, 1236, 480);
        row("Mimzel34: right edge on the right fir's edge 5880: turns", "Mimzel34", 5400, 100, 0, 5300, 480);
        row("Mimzel34: right edge 5879: goes on right", "Mimzel34", 5399, 100, 0, 5499, 480);
        for (const char* edition : {"Mimzel5", "Mimzel2"}) {
            const QString e(edition);
            row(qPrintable(e + ": left fir's edge 240 + 1335 = 1575 turns"), edition, 1575, -100, 0, 1675, 1095);
            row(qPrintable(e + ": 1576 still walks left"), edition, 1576, -100, 0, 1476, 1095);
            row(qPrintable(e + ": 4665 + 1095 = 5760 turns"), edition, 4665, 100, 0, 4565, 1095);
            row(qPrintable(e + ": 4664 still walks right"), edition, 4664, 100, 0, 4764, 1095);
        }
        row("Mimzel6: 1456: not yet at the left tree", "Mimzel6", 1456, -100, 0, 1356, 1095);
        row("Mimzel6: 1455 = 240 + 1215: turns", "Mimzel6", 1455, -100, 0, 1555, 1095);
        row("Mimzel6: 1420, where it comes from the egg: turns", "Mimzel6", 1420, -100, 0, 1520, 1095);
        row("Mimzel6: 4664: not yet at the right tree", "Mimzel6", 4664, 100, 0, 4764, 1095);
        row("Mimzel6: 4665 = 5760 - 1095: turns", "Mimzel6", 4665, 100, 0, 4565, 1095);
        row("Mimzel6: 5000: a 480-wide picture would walk on", "Mimzel6", 5000, 100, 0, 4900, 1095);
    }
    void turnTests() {
        QFETCH(QString, edition);
        QFETCH(float, from);
        QFETCH(int, step);
        QFETCH(float, rightFirLeft);
        QFETCH(float, to);
        QFETCH(float, petWidth);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4400); // walking since 4.2 s, the first step just taken
        auto& g = f.game();
        QCOMPARE(g.state.State, std::string("G"));
        g.controls.Image1->setLeft(from);
        g.state.Step = step;
        if (rightFirLeft != 0)
            g.controls.Image2->setLeft(rightFirLeft);
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), to);
        QCOMPARE(g.state.Step, to > from ? 100 : -100);
        QCOMPARE(g.controls.Image1->width(), petWidth);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(qs(f.petPicture()).left(1), QString(to > from ? "R" : "L"));
    }

    // Left alone from the egg, the pet walks between two lefts, turning on the ticks that find it
    // at or past a fir's edge.
    void walkingRange_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<float>("least");
        QTest::addColumn<float>("most");
        QTest::newRow("Mimzel10: one step past each edge") << "Mimzel10" << 1440.f << 5440.f;
        QTest::newRow("Mimzel34: its left tree at 0") << "Mimzel34" << 1240.f << 5440.f;
        QTest::newRow("Mimzel6: its stretched pet") << "Mimzel6" << 1420.f << 4720.f;
        QTest::newRow("Mimzel5: its stretched pet") << "Mimzel5" << 1520.f << 4720.f;
        QTest::newRow("Mimzel2: its stretched pet") << "Mimzel2" << 1520.f << 4720.f;
    }
    void walkingRange() {
        QFETCH(QString, edition);
        QFETCH(float, least);
        QFETCH(float, most);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4200);
        auto& g = f.game();
        float low = g.controls.Image1->left(), high = low;
        int turns = 0;
        for (int tick = 0; tick < 200; ++tick) {
            const int step = g.state.Step;
            f.advance(200);
            low = std::min(low, g.controls.Image1->left());
            high = std::max(high, g.controls.Image1->left());
            turns += g.state.Step != step;
        }
        QCOMPARE(low, least);
        QCOMPARE(high, most);
        QVERIFY(turns >= 4);
    }

    // The right-edge test uses the width of the picture the last tick showed.
    void turnUsesTheWidthOfThePictureShownBefore() {
        AssetCopy copy;
        copy.write("R1.bmp", bitmapOf(48, 32, Qt::yellow)); // 720 twips wide
        Fixture f{"Mimzel10", copy.programFolder("Mimzel10")};
        walkFrom(f, 5060, 100);
        f.advance(200); // egg width 480: 5540 < 5880, on to 5160 showing the wide R1
        QCOMPARE(f.game().controls.Image1->left(), 5160.0f);
        QCOMPARE(f.game().controls.Image1->width(), 720.0f);
        f.advance(200); // 5160 + 720 = 5880: turns
        QCOMPARE(f.game().controls.Image1->left(), 5060.0f);
        QCOMPARE(f.petPicture(), std::string("L2.bmp"));
        QCOMPARE(f.game().controls.Image1->width(), 480.0f);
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
        QCOMPARE(f.game().state.Step, -100);
        f.advance(200);
        QCOMPARE(f.game().controls.Image1->left(), 3640.0f);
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
        QCOMPARE(g.state.Step, 100);
        QCOMPARE(g.state.State, std::string("P"));
        QCOMPARE(g.controls.Image1->left(), 3740.0f); // the direction shows at the next tick
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), 3840.0f);
        QCOMPARE(f.petPicture(), std::string("R2.bmp"));
        f.press(Qt::Key_Left);
        QCOMPARE(g.state.Step, -100);
        f.press(Qt::Key_Up);
        f.press(Qt::Key_Space);
        QCOMPARE(g.state.Step, -100);
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
    }

    // With no control holding the focus a key reaches the window: the arrows steer the pet in
    // Mimzel10, Mimzel9 and Mimzel8, and do nothing in the editions before.
    void arrowsWithNoFocus_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stepAfter");
        for (const char* edition : {"Mimzel10", "Mimzel9", "Mimzel8"}) {
            QTest::newRow(qPrintable(QString(edition) + ": right arrow")) << edition << int(Qt::Key_Right) << 100;
            QTest::newRow(qPrintable(QString(edition) + ": left arrow")) << edition << int(Qt::Key_Left) << -100;
        }
        for (const char* edition : {"Mimzel7", "Mimzel6", "Mimzel5", "Mimzel34", "Mimzel2"}) {
            QTest::newRow(qPrintable(QString(edition) + ": right arrow ignored"))
                << edition << int(Qt::Key_Right) << -100;
            QTest::newRow(qPrintable(QString(edition) + ": left arrow ignored")) << edition << int(Qt::Key_Left) << 100;
        }
    }
    void arrowsWithNoFocus() {
        QFETCH(QString, edition);
        QFETCH(int, key);
        QFETCH(int, stepAfter);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        g.state.Step = key == Qt::Key_Right ? -100 : 100; // heading the other way
        testing::widgetOf(f.window())->setFocus();
        QVERIFY(f.window().focusedControl().empty());
        const std::string state = g.state.State;
        const std::string picture = f.petPicture();
        const float left = g.controls.Image1->left();
        f.press(key);
        QCOMPARE(g.state.Step, stepAfter);
        QCOMPARE(g.state.State, state);
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(g.controls.Image1->left(), left); // the direction shows at the next tick
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), left + float(stepAfter));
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
        QCOMPARE(g.state.Step, 100);
        QCOMPARE(g.state.State, std::string("S"));
        f.advance(2500); // two sleep ticks; the rested pet would wake at 7 s
        QCOMPARE(g.state.State, std::string("S"));
        QCOMPARE(f.petPicture(), std::string("ss2.bmp"));
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
        f.window().button("B_Go").setEnabled(true);
        f.click("B_Go");
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), 3840.0f);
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
        QCOMPARE(f.game().controls.Image1->left(), 1440.0f);
        disableEveryButton(f);
        if (key)
            f.press(key);
        f.advance(200);
        QCOMPARE(f.game().controls.Image1->left(), 1540.0f);
        QCOMPARE(f.petPicture(), std::string("R1.bmp"));
        QCOMPARE(f.game().state.Step, 100);
    }

    void goButtonWalksAtOnceFromEveryState_data() {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<bool>("endOfGame"); // the end of the game does what "Ходить" does
        QTest::addColumn<QString>("state");
        const auto row = [](Scene scene, const char* state) {
            QTest::newRow(nameOf(scene)) << scene << false << state;
        };
        row(Scene::hatching, "B");
        row(Scene::sleeping, "S");
        row(Scene::eating, "E");
        row(Scene::medicine, "M");
        row(Scene::dead, "D");
        row(Scene::begging, "W");
        row(Scene::knockedOut, "P");
        row(Scene::friendsVisit, "F");
        QTest::newRow("end of the game, objects falling") << Scene::playing << true << "P";
    }
    void goButtonWalksAtOnceFromEveryState() {
        QFETCH(Scene, scene);
        QFETCH(bool, endOfGame);
        QFETCH(QString, state);
        Fixture f{"Mimzel10"};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        QCOMPARE(qs(g.state.State), state);
        const float lefts[] = {g.controls.I4->left(), g.controls.I5->left(), g.controls.I6->left()};
        const float petLeft = g.controls.Image1->left();

        if (endOfGame)
            f.run.handle([&] { g.B_Go_Click(); });
        else
            f.click("B_Go");
        QCOMPARE(g.state.State, std::string("G"));
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QVERIFY(g.controls.Timer1->enabled());
        QVERIFY(!g.controls.Timer2->enabled());
        QVERIFY(!g.controls.Timer3->enabled());
        QCOMPARE(g.controls.I4->top(), -800.0f);
        QCOMPARE(g.controls.I5->top(), -2000.0f);
        QCOMPARE(g.controls.I6->top(), -3000.0f);
        QCOMPARE(g.controls.I4->left(), lefts[0]);
        QCOMPARE(g.controls.I5->left(), lefts[1]);
        QCOMPARE(g.controls.I6->left(), lefts[2]);
        QCOMPARE(g.controls.Image1->left(), petLeft);
        // The first walking tick comes one full 200 ms later.
        f.advance(199);
        QCOMPARE(g.controls.Image1->left(), petLeft);
        f.advance(1);
        QVERIFY(g.controls.Image1->left() != petLeft);
        QCOMPARE(f.host.quitStatus, -1);
    }

    // Where "Ходить" only walks (Mimzel6, Mimzel5) it sets "G" and 200 ms and nothing else: the
    // pet's picture, the food, the frame count and a walking robot go on as they were; the sun
    // comes back where there is a sky.
    void goButtonOnlyWalks_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<bool>("robot");
        for (const char* edition : {"Mimzel6", "Mimzel5"})
            for (Scene scene : {Scene::hatching, Scene::sleeping, Scene::eating})
                QTest::newRow(qPrintable(QString(edition) + ": " + nameOf(scene))) << edition << scene << false;
        QTest::newRow("Mimzel6: eating, the robot walking in") << "Mimzel6" << Scene::eating << true;
    }
    void goButtonOnlyWalks() {
        QFETCH(QString, edition);
        QFETCH(Scene, scene);
        QFETCH(bool, robot);
        Fixture f{edition.toStdString()};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        if (robot) {
            f.click("B_robot");
            f.advance(450);
        }
        const std::string picture = f.petPicture();
        const std::string food = f.picture("Im_food");
        const bool foodShown = testing::visible(*g.controls.Im_food);
        const int frame = g.state.Frame;
        const float left = g.controls.Image1->left();
        f.click("B_go");
        QCOMPARE(g.state.State, std::string("G"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(f.host.clock().dueMs(*g.controls.Timer1), f.nowMs() + 200);
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(g.state.Frame, frame);
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(f.picture("Im_food"), food);
        QCOMPARE(testing::visible(*g.controls.Im_food), foodShown);
        if (g.controls.Im_sun)
            QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
        if (robot) {
            QVERIFY(g.controls.Timer2->enabled());
            const float robotLeft = g.controls.Im_robot->left();
            f.advance(150);
            QCOMPARE(g.controls.Im_robot->left(), robotLeft + 100);
        }
        f.advance(200 - (robot ? 150 : 0));
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.controls.Image1->left(), left + float(g.state.Step));
        QCOMPARE(testing::visible(*g.controls.Im_food), foodShown);
    }

    // "Ходить" stops the robot where it is, still in sight, and leaves the buttons as they are.
    void goButtonFreezesTheRobot() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4400);
        f.click("B_robot");
        f.advance(450);
        auto& g = f.game();
        const float robotLeft = g.controls.Im_robot->left();
        QCOMPARE(robotLeft, -200.0f);
        f.click("B_Go");
        f.advance(3000);
        QCOMPARE(g.controls.Im_robot->left(), robotLeft);
        QVERIFY(testing::visible(*g.controls.Im_robot));
        for (const char* name : kButtons)
            QVERIFY2(testing::enabled(f.window().button(name)), name);
    }
};

QTEST_MAIN(WalkingTest)
#include "WalkingTest.moc"
