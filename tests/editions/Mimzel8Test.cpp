// Mimzel8's own rules: its smaller window without vitals, medicine or game timer; a robot that
// reads its pictures on every tick, turns when its right edge reaches the pet and never visits;
// a game of seven buttons with no time limit, in which the clock and the padlock hit only with
// the lowest 200 twips above their bottom edge.
#include <QTest>
#include <QWidget>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::AssetCopy;
using testing::Fixture;
using testing::hitInGame;
using testing::holdPetAt;
using testing::twipsOf;

namespace {

// Shared by the two game tests, which expect these buttons disabled for as long as a game runs and
// enabled again once a hit has ended it.
const std::vector<std::string> kGameButtons = {"Command1", "B_death", "B_Go",  "B_Sleep",
                                               "B_play",   "B_robot", "B_food"};

} // namespace

// Qt Test runs each private slot as a test, once per row of the table that the slot's _data twin
// fills. Each run builds its own Fixture, so no state carries over from one row to the next.
class Mimzel8Test : public QObject {
    Q_OBJECT

private slots:
    void layoutPlaces_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("Выход") << "Command1" << QRect(6240, 6000, 855, 375);
        QTest::newRow("first lives icon") << "Image4" << QRect(5520, 3240, 480, 480);
        QTest::newRow("second lives icon") << "Image5" << QRect(6120, 3240, 480, 480);
        QTest::newRow("third lives icon") << "Image6" << QRect(6720, 3240, 480, 480);
        QTest::newRow("panel behind them") << "Shape1" << QRect(5400, 3120, 1935, 735);
        QTest::newRow("Кормить as in the fullest edition") << "B_food" << QRect(4920, 6000, 855, 375);
    }
    void layoutPlaces() {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        Fixture f{"Mimzel8"};
        f.start();
        QWidget* widget = f.window().widget()->findChild<QWidget*>(control);
        // A failed QVERIFY returns from the test, so a missing control never reaches twipsOf as a
        // null pointer.
        QVERIFY(widget);
        QCOMPARE(twipsOf(widget), twips);
        // A pixel is 15 twips, so the window must be 499 x 466 pixels. The places in the table are
        // all multiples of 15 too and convert without rounding: 6240 twips is pixel 416.
        QCOMPARE(f.window().widget()->size(), QSize(7485 / 15, 6990 / 15));
    }

    void controlsItLacks_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"Timer4", "Timer5", "B_med", "ImageList1", "Slider1", "Slider2", "Label1", "Label2"})
            QTest::newRow(name) << name;
    }
    void controlsItLacks() {
        QFETCH(QString, control);
        Fixture f{"Mimzel8"};
        f.start();
        const std::string name = control.toStdString();
        // The name is sought in the layout table, the widgets, the timers and the image lists, so
        // a control of whichever kind would be found.
        for (const tk::ControlRow& c : f.window().layout().controls)
            QVERIFY(c.name != name);
        QVERIFY(!f.window().widget()->findChild<QWidget*>(control));
        QVERIFY(!f.window().findTimer(name));
        QVERIFY(!f.window().findImageList(name));
    }

    // No picture is read at start: the robot's start-up pictures may all be missing.
    void startsWithoutRobotPictures() {
        AssetCopy copy;
        // These underscored files are not the ones the walking robot reads; its ticks use FR1,
        // FR2, FL1 and FL2.
        for (const char* file : {"_FL1.bmp", "_FL2.bmp", "_FR1.bmp", "_FR2.bmp"})
            copy.remove(file);
        Fixture f{"Mimzel8", copy.programFolder("Mimzel8")};
        f.start();
        QVERIFY(!f.host.ended());
        // Shows that the game reads from the copy; with any other folder the removed files would
        // prove nothing.
        QCOMPARE(f.game().BasePath, copy.path(""));
        f.advance(5000);
        QCOMPARE(f.game().State, std::string("G"));
        QVERIFY(!f.host.ended());
    }

    // The robot's left on the tick that turns it: the first one at which left + 480 >= the pet's
    // left, counting from -500 in steps of 100.
    void robotTurnsAtPetsLeftEdge_data() {
        QTest::addColumn<float>("petLeft");
        QTest::addColumn<float>("turningLeft");
        // At 2900 the right edge is 2900 + 480 = 3380, which already counts as reaching the pet.
        // With the pet at 3381 the same tick falls short, and the turn comes at 3000.
        QTest::newRow("right edge meets the pet exactly") << 3380.0f << 2900.0f;
        QTest::newRow("one twip short waits a tick") << 3381.0f << 3000.0f;
        QTest::newRow("pet where it hatched") << 3840.0f << 3400.0f;
    }
    void robotTurnsAtPetsLeftEdge() {
        QFETCH(float, petLeft);
        QFETCH(float, turningLeft);
        Fixture f{"Mimzel8"};
        f.start();
        auto& g = f.game();
        holdPetAt(f, petLeft);
        f.click("B_robot");
        // Holds the robot's left as the tick found it. The turning tick also makes its first step
        // back, so after the loop the robot is already 100 to the left of the place where it
        // turned.
        float before = g.Im_robot->left();
        int tick = 0;
        while (g.RobotStep > 0) {
            // Keeps a robot that never turns from hanging the test. The farthest row turns on tick
            // 40, as -500 + 39 * 100 = 3400.
            QVERIFY(++tick < 100);
            before = g.Im_robot->left();
            f.advance(150);
            QVERIFY(g.Im_robot->visible());
            QCOMPARE(g.State, std::string("S"));
        }
        QCOMPARE(before, turningLeft);
        QCOMPARE(g.Im_robot->left(), turningLeft - 100);
        // Only the direction is compared, because the frame depends on the tick: the rows turn on
        // ticks 35, 36 and 40, and odd ticks show frame 1, even ones frame 2.
        QCOMPARE(testing::fileName(g.Im_robot->picture().name()).substr(0, 2), std::string("FL"));

        // Out past -500 it stops, put back to -350 and stepping once more.
        while (g.Timer2->enabled()) {
            // The count runs on from the walk to the pet, so 200 bounds the whole trip, which
            // takes about 80 ticks.
            QVERIFY(++tick < 200);
            f.advance(150);
            QVERIFY(g.Im_robot->visible());
            QVERIFY(g.RobotStep < 0);
        }
        QCOMPARE(g.Im_robot->left(), -450.0f);
        QCOMPARE(g.State, std::string("S"));
        // Twenty more tick lengths must not move the robot, and its arrival has left the state at
        // "S": no visit follows.
        f.advance(3000);
        QCOMPARE(g.Im_robot->left(), -450.0f);
    }

    // Each robot tick reads its picture from the asset folder.
    void robotPicturesFromFolder() {
        Fixture f{"Mimzel8"};
        f.start();
        auto& g = f.game();
        holdPetAt(f, 3840);
        f.click("B_robot");
        const std::string folder = g.BasePath;
        const char* expected[] = {"FR1.bmp", "FR2.bmp", "FR1.bmp"};
        for (const char* file : expected) {
            f.advance(150);
            // The whole path is compared, not just the file name, and the third tick shows that
            // the frames start over after two.
            QCOMPARE(g.Im_robot->picture().name(), folder + file);
        }
    }

    // With one of the robot's files gone the program ends on the first tick that needs it.
    void missingRobotPictureEndsProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("removedAfterTicks");
        QTest::addColumn<int>("endingTick");
        QTest::newRow("walking right, first frame") << "FR1.bmp" << 0 << 1;
        QTest::newRow("walking right, second frame") << "FR2.bmp" << 0 << 2;
        // Tick 1 reads FR1, which is then removed; tick 2 needs only FR2, and tick 3 fails on FR1.
        // A picture kept in memory would let the robot walk on.
        QTest::newRow("read again, not kept from before") << "FR1.bmp" << 1 << 3;
        // With the pet at 3840 the robot turns on its 40th tick, at frame 2.
        QTest::newRow("walking left, second frame") << "FL2.bmp" << 0 << 40;
        QTest::newRow("walking left, first frame") << "FL1.bmp" << 0 << 41;
    }
    void missingRobotPictureEndsProgram() {
        QFETCH(QString, file);
        QFETCH(int, removedAfterTicks);
        QFETCH(int, endingTick);
        AssetCopy copy;
        // 0 means gone before the program starts. The loop below counts from 1, so it cannot
        // remove the file a second time.
        if (removedAfterTicks == 0)
            copy.remove(file.toStdString());
        Fixture f{"Mimzel8", copy.programFolder("Mimzel8")};
        f.start();
        holdPetAt(f, 3840);
        f.click("B_robot");
        for (int tick = 1; tick < endingTick; ++tick) {
            f.advance(150);
            // Each earlier tick must pass, so that the end falls on exactly the expected tick and
            // not merely by then.
            QVERIFY2(!f.host.ended(), qPrintable(QString("ended at tick %1").arg(tick)));
            if (tick == removedAfterTicks)
                copy.remove(file.toStdString());
        }
        f.advance(150);
        QVERIFY(f.host.ended());
        QCOMPARE(f.host.exitStatus(), 1);
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(f.host.messages[0]).contains(file), f.host.messages[0].c_str());
    }

    void playDisablesSevenButtonsWithoutTimeLimit() {
        Fixture f{"Mimzel8"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        // The pet walks below the reach of the falling pictures, so no hit ends the game.
        g.Image1->setTop(20000);
        f.click("B_play");
        QCOMPARE(g.State, std::string("P"));
        QVERIFY(g.Timer3->enabled());
        for (const std::string& name : kGameButtons)
            QVERIFY2(!f.window().button(name).enabled(), name.c_str());
        // Checked every second, so a game that stopped and started again within the minute would
        // not go unnoticed as easily as with one check at the end.
        for (int second = 0; second < 60; ++second) {
            f.advance(1000);
            QCOMPARE(g.State, std::string("P"));
            QVERIFY(g.Timer3->enabled());
        }
        for (const std::string& name : kGameButtons)
            QVERIFY2(!f.window().button(name).enabled(), name.c_str());
        // The button is still disabled, so the click must leave the game running.
        f.click("B_Go");
        QCOMPARE(g.State, std::string("P"));
    }

    void hitEnablesSevenButtons() {
        Fixture f{"Mimzel8"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        hitInGame(f, g.I5);
        QVERIFY(!g.Timer1->enabled());
        QVERIFY(!g.Timer3->enabled());
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        for (const std::string& name : kGameButtons)
            QVERIFY2(f.window().button(name).enabled(), name.c_str());
        // The hit stops both timers but leaves the state at "P", so the state alone does not tell
        // whether a game is still running.
        QCOMPARE(g.State, std::string("P"));
    }

    // One falling tick brings the picture's bottom edge to the given depth below the pet's top,
    // right over the pet.
    void hitBand_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<float>("bottomBelowPetTop");
        QTest::addColumn<bool>("hits");
        QTest::newRow("clock touching the top") << "I4" << 0.0f << false;
        QTest::newRow("clock 20 in") << "I4" << 20.0f << true;
        QTest::newRow("clock 199.5 in") << "I4" << 199.5f << true;
        QTest::newRow("clock 200 in") << "I4" << 200.0f << false;
        QTest::newRow("clock 300 in, still over the pet") << "I4" << 300.0f << false;
        QTest::newRow("clock 900 in, still over the pet") << "I4" << 900.0f << false;
        QTest::newRow("padlock 100 in") << "I5" << 100.0f << true;
        QTest::newRow("padlock 200 in") << "I5" << 200.0f << false;
        QTest::newRow("target 300 in is caught") << "I6" << 300.0f << true;
        QTest::newRow("target 900 in is caught") << "I6" << 900.0f << true;
        // The pet is 480 high, so a bottom edge 960 below its top puts the target's top at 960 -
        // 480 = 480, just touching. At 900 the top is at 420 and still overlaps.
        QTest::newRow("target's top on the pet's bottom") << "I6" << 960.0f << false;
    }
    void hitBand() {
        QFETCH(QString, object);
        QFETCH(float, bottomBelowPetTop);
        QFETCH(bool, hits);
        Fixture f{"Mimzel8"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        // The rows at 900 and 960 rest on this height.
        QCOMPARE(g.Image1->height(), 480.0f);
        f.click("B_play");
        tk::Image& p = f.window().image(object.toStdString());
        p.setLeft(g.Image1->left());
        // Starts one falling step of 20 short of the wanted depth. For the 200 row the bottom
        // starts at 180, inside the band, and the tick takes it to 200; that this is a miss shows
        // that the place after the step decides.
        p.setTop(g.Image1->top() + bottomBelowPetTop - p.height() - 20);
        f.advance(10);
        // Confirms that exactly one step was made; a different step or a second tick would test
        // another depth than the row names.
        QCOMPARE(p.top() + p.height(), g.Image1->top() + bottomBelowPetTop);
        if (object == "I6") {
            // Catching the target beeps once and speeds the main tick up from 200 to 50 ms without
            // stopping the game.
            QCOMPARE(f.host.beeps, hits ? 1 : 0);
            QCOMPARE(g.Timer1->intervalMs(), hits ? 50 : 200);
            QVERIFY(g.Timer1->enabled());
        } else {
            // Comparing with hits checks the misses as well: both timers must then still run and
            // the pet must not show d2.
            QCOMPARE(!g.Timer1->enabled(), hits);
            QCOMPARE(!g.Timer3->enabled(), hits);
            QCOMPARE(f.petPicture() == "d2.bmp", hits);
        }
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(Mimzel8Test)
#include "Mimzel8Test.moc"
