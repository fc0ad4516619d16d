// The robot: sent by "Робот" it walks 100 twips per 150 ms tick, turns and sets "F" on the tick
// that finds its centre at or past the pet's left edge, walks out, parks at -450 with its timer
// off and stays visible; "Робот" sends it right again from wherever it is, "Ходить" stops it. The
// earlier editions turn it by its right edge, read its pictures on every tick, and Mimzel6 starts
// every trip at -500 and leaves it at -700.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::AssetCopy;
using testing::Fixture;
using testing::qs;
using testing::state;

namespace {

constexpr int kRobotTickMs = 150;

QString robotPicture(Fixture& f) { return QString::fromStdString(f.picture("Im_robot")); }

// The main tick stopped before its first tick: the pet stands on its egg at 3840 and no visit
// runs, so the robot's own ticks are all that moves.
void stillPet(Fixture& f) {
    f.start();
    f.game().controls.Timer1->setEnabled(false);
}

} // namespace

class RobotTest : public QObject {
    Q_OBJECT

private slots:
    // A whole trip from the laid-out place -500 to a pet at 3840: it meets on its 42nd tick
    // (left 3600, centre 3840) and parks on its 84th.
    void wholeTrip_data() {
        QTest::addColumn<int>("tick");
        QTest::addColumn<double>("left");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("robotStep");
        QTest::addColumn<bool>("timer2");
        QTest::addColumn<QString>("state");
        QTest::newRow("before the first tick") << 0 << -500.0 << "robot.bmp" << 100 << true << "B";
        QTest::newRow("first tick: -400, walking right, frame 1") << 1 << -400.0 << "_FR1.bmp" << 100 << true << "B";
        QTest::newRow("second tick: -300, frame 2") << 2 << -300.0 << "_FR2.bmp" << 100 << true << "B";
        QTest::newRow("third tick: -200, frame 1 again") << 3 << -200.0 << "_FR1.bmp" << 100 << true << "B";
        QTest::newRow("tick 41 ends with the centre on the pet's edge")
            << 41 << 3600.0 << "_FR1.bmp" << 100 << true << "B";
        QTest::newRow("tick 42 meets: turns, F, already a step left")
            << 42 << 3500.0 << "_FL2.bmp" << -100 << true << "F";
        QTest::newRow("tick 43 walks out") << 43 << 3400.0 << "_FL1.bmp" << -100 << true << "F";
        QTest::newRow("tick 82 at -500 is not stopped") << 82 << -500.0 << "_FL2.bmp" << -100 << true << "F";
        QTest::newRow("tick 83 goes on to -600") << 83 << -600.0 << "_FL1.bmp" << -100 << true << "F";
        QTest::newRow("tick 84 parks: -350, then its step to -450")
            << 84 << -450.0 << "_FL2.bmp" << -100 << false << "F";
        QTest::newRow("parked, nothing moves it") << 120 << -450.0 << "_FL2.bmp" << -100 << false << "F";
    }
    void wholeTrip() {
        QFETCH(int, tick);
        QFETCH(double, left);
        QFETCH(QString, picture);
        QFETCH(int, robotStep);
        QFETCH(bool, timer2);
        QFETCH(QString, state);
        Fixture f{"Mimzel10"};
        stillPet(f);
        f.click("B_robot");
        f.advance(static_cast<long long>(tick) * kRobotTickMs);
        auto& g = f.game();
        QCOMPARE(g.controls.Im_robot->left(), static_cast<float>(left));
        QCOMPARE(robotPicture(f), picture);
        QCOMPARE(g.state.RobotStep, robotStep);
        QCOMPARE(g.controls.Timer2->enabled(), timer2);
        QVERIFY(testing::visible(*g.controls.Im_robot));
        QCOMPARE(::state(f), state);
    }

    // Every edition with a robot, the pet held still at a left: the robot's left on the tick that
    // turns it (its centre reaching the pet in Mimzel10 and Mimzel9, which starts the visit; its
    // right edge in Mimzel8 to Mimzel6, which only turns it), where it stops once out past -500,
    // and where the next trip starts. Mimzel6's robot starts every trip at -500, is 960 wide and
    // stays at -700 in view; the others are put back to -350 and take their last step to -450.
    void meetingAndParking_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<float>("petLeft");
        QTest::addColumn<float>("turningLeft");
        QTest::addColumn<QString>("stateAfter");
        QTest::addColumn<float>("parkedLeft");
        QTest::addColumn<float>("nextTripFrom");
        QTest::addColumn<QString>("pictures"); // the prefix of the robot's picture files
        QTest::newRow("Mimzel10: centre on the pet's left edge")
            << "Mimzel10" << 3840.f << 3600.f << "F" << -450.f << -450.f << "_F";
        QTest::newRow("Mimzel10: centre a twip short waits a tick")
            << "Mimzel10" << 3841.f << 3700.f << "F" << -450.f << -450.f << "_F";
        QTest::newRow("Mimzel9: as Mimzel10") << "Mimzel9" << 3840.f << 3600.f << "F" << -450.f << -450.f << "_F";
        QTest::newRow("Mimzel8: right edge meets the pet exactly")
            << "Mimzel8" << 3380.f << 2900.f << "B" << -450.f << -450.f << "F";
        QTest::newRow("Mimzel8: one twip short waits a tick")
            << "Mimzel8" << 3381.f << 3000.f << "B" << -450.f << -450.f << "F";
        QTest::newRow("Mimzel8: pet where it hatched")
            << "Mimzel8" << 3840.f << 3400.f << "B" << -450.f << -450.f << "F";
        QTest::newRow("Mimzel7: pet where it hatched")
            << "Mimzel7" << 3840.f << 3400.f << "B" << -450.f << -450.f << "F";
        QTest::newRow("Mimzel6: pet where it hatched")
            << "Mimzel6" << 3720.f << 2800.f << "B" << -700.f << -500.f << "F";
        QTest::newRow("Mimzel6: right edge meets the pet exactly")
            << "Mimzel6" << 3760.f << 2800.f << "B" << -700.f << -500.f << "F";
        QTest::newRow("Mimzel6: one twip short waits a tick")
            << "Mimzel6" << 3761.f << 2900.f << "B" << -700.f << -500.f << "F";
    }
    void meetingAndParking() {
        QFETCH(QString, edition);
        QFETCH(float, petLeft);
        QFETCH(float, turningLeft);
        QFETCH(QString, stateAfter);
        QFETCH(float, parkedLeft);
        QFETCH(float, nextTripFrom);
        QFETCH(QString, pictures);
        Fixture f{edition.toStdString()};
        stillPet(f);
        auto& g = f.game();
        g.controls.Image1->setLeft(petLeft);
        f.click("B_robot");
        QVERIFY(testing::visible(*g.controls.Im_robot));
        QCOMPARE(g.controls.Im_robot->left(), -500.f);
        float before = g.controls.Im_robot->left();
        int tick = 0;
        while (g.state.RobotStep > 0) {
            QVERIFY(++tick < 100);
            before = g.controls.Im_robot->left();
            f.advance(kRobotTickMs);
            if (g.state.RobotStep > 0)
                QCOMPARE(robotPicture(f).left(pictures.size() + 1), pictures + "R");
        }
        QCOMPARE(before, turningLeft);
        QCOMPARE(g.controls.Im_robot->left(), turningLeft - 100);
        QCOMPARE(robotPicture(f).left(pictures.size() + 1), pictures + "L");
        QCOMPARE(::state(f), stateAfter);

        // Out: -500 is not past the edge, -600 is; the tick that finds it still takes its step.
        while (g.controls.Timer2->enabled()) {
            QVERIFY(++tick < 200);
            f.advance(kRobotTickMs);
            QVERIFY(testing::visible(*g.controls.Im_robot));
        }
        QCOMPARE(g.controls.Im_robot->left(), parkedLeft);
        f.advance(3000);
        QCOMPARE(g.controls.Im_robot->left(), parkedLeft);
        QVERIFY(testing::visible(*g.controls.Im_robot));
        f.click("B_robot");
        QCOMPARE(g.controls.Im_robot->left(), nextTripFrom);
        f.advance(kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), nextTripFrom + 100);
    }

    // Mimzel8 to Mimzel6 read the robot's pictures "FL1.bmp" .. "FR2.bmp" on every tick, nothing at
    // start: with the start-up pictures gone they start, and with one of these gone the program
    // ends on the first tick that needs it, naming it.
    void picturesReadOnEveryTick_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("removedAfterTicks");
        QTest::addColumn<int>("endingTick");
        // clang-format off
        QTest::newRow("Mimzel8: walking right, first frame") << "Mimzel8" << "FR1.bmp" << 0 << 1;
        QTest::newRow("Mimzel8: walking right, second frame") << "Mimzel8" << "FR2.bmp" << 0 << 2;
        QTest::newRow("Mimzel8: read again, not kept from before") << "Mimzel8" << "FR1.bmp" << 1 << 3;
        // With the pet at 3840 the robot turns on its 40th tick, at frame 2.
        QTest::newRow("Mimzel8: walking left, second frame") << "Mimzel8" << "FL2.bmp" << 0 << 40;
        QTest::newRow("Mimzel8: walking left, first frame") << "Mimzel8" << "FL1.bmp" << 0 << 41;
        QTest::newRow("Mimzel7: read again") << "Mimzel7" << "FR1.bmp" << 1 << 3;
        QTest::newRow("Mimzel6: read again") << "Mimzel6" << "FR1.bmp" << 1 << 3;
        // clang-format on
    }
    void picturesReadOnEveryTick() {
        QFETCH(QString, edition);
        QFETCH(QString, file);
        QFETCH(int, removedAfterTicks);
        QFETCH(int, endingTick);
        AssetCopy copy;
        for (const char* atStart : {"_FL1.bmp", "_FL2.bmp", "_FR1.bmp", "_FR2.bmp"})
            copy.remove(atStart);
        if (removedAfterTicks == 0)
            copy.remove(file.toStdString());
        Fixture f{edition.toStdString(), copy.programFolder(edition.toStdString())};
        stillPet(f);
        QVERIFY(!f.run.ended());
        f.game().controls.Image1->setLeft(3840);
        f.click("B_robot");
        for (int tick = 1; tick < endingTick; ++tick) {
            f.advance(kRobotTickMs);
            QVERIFY2(!f.run.ended(), qPrintable(QString("ended at tick %1").arg(tick)));
            QCOMPARE(qs(testing::picture(*f.game().controls.Im_robot).name()).left(qs(copy.path("")).size()),
                     qs(copy.path("")));
            if (tick == removedAfterTicks)
                copy.remove(file.toStdString());
        }
        f.advance(kRobotTickMs);
        QVERIFY(f.run.ended());
        QCOMPARE(f.run.exitStatus(), 1);
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        QVERIFY2(qs(f.host.messages[0]).contains(qs(copy.path(file.toStdString()))), f.host.messages[0].c_str());
    }

    // Mimzel6: "Робот" while the robot walks out puts it back to -500 and sends it right again.
    void clickWhileWalkingOutStartsAgainFromTheEdge() {
        Fixture f{"Mimzel6"};
        stillPet(f);
        auto& g = f.game();
        g.controls.Image1->setLeft(3720);
        f.click("B_robot");
        f.advance(45 * kRobotTickMs); // turned on its 34th tick, to 2700: 1600 after eleven more
        QCOMPARE(g.controls.Im_robot->left(), 1600.0f);
        QCOMPARE(g.state.RobotStep, -100);
        f.click("B_robot");
        QCOMPARE(g.controls.Im_robot->left(), -500.0f);
        QCOMPARE(g.state.RobotStep, 100);
        f.advance(kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), -400.0f);
        QCOMPARE(robotPicture(f).left(2), QString("FR"));
    }

    void nextTripStartsFromParking() {
        Fixture f{"Mimzel10"};
        stillPet(f);
        f.click("B_robot");
        f.advance(84 * kRobotTickMs);
        auto& g = f.game();
        QCOMPARE(g.controls.Im_robot->left(), -450.0f);
        g.state.State = "B"; // so that the second meeting shows
        f.click("B_robot");
        QCOMPARE(g.controls.Im_robot->left(), -450.0f); // the click itself moves nothing
        f.advance(kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), -350.0f);
        QCOMPARE(robotPicture(f), QString("_FR1.bmp")); // the frames run on across trips
        f.advance(kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), -250.0f);
        QVERIFY(g.controls.Timer2->enabled());
        // From -450 the robot's left is 3550 after 40 ticks: the 41st finds centre 3790, short of
        // the pet; the 42nd finds 3650 + 240 = 3890 and meets.
        f.advance(39 * kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), 3650.0f);
        QCOMPARE(::state(f), QString("B"));
        f.advance(kRobotTickMs);
        QCOMPARE(::state(f), QString("F"));
        QCOMPARE(g.controls.Im_robot->left(), 3550.0f);
    }

    // The robot's centre against the pet's left edge, on the tick that finds it so; a robot that
    // walks out with its centre still past the edge sets "F" again.
    void meetingEdge_data() {
        QTest::addColumn<double>("petLeft");
        QTest::addColumn<double>("robotLeft");
        QTest::addColumn<int>("headingBefore");
        QTest::addColumn<bool>("meets");
        QTest::newRow("centre on the pet's left edge meets") << 1240.0 << 1000.0 << 100 << true;
        QTest::newRow("centre one twip short walks on") << 1241.0 << 1000.0 << 100 << false;
        QTest::newRow("centre half a twip short walks on") << 1240.5 << 1000.0 << 100 << false;
        QTest::newRow("centre past the edge meets") << 1100.0 << 1000.0 << 100 << true;
        QTest::newRow("robot wholly right of the pet meets") << 1000.0 << 2000.0 << 100 << true;
        QTest::newRow("walking out, centre still past: meets again") << 1000.0 << 1000.0 << -100 << true;
        QTest::newRow("walking out, centre short: walks on out") << 1241.0 << 1000.0 << -100 << false;
    }
    void meetingEdge() {
        QFETCH(double, petLeft);
        QFETCH(double, robotLeft);
        QFETCH(int, headingBefore);
        QFETCH(bool, meets);
        Fixture f{"Mimzel10"};
        stillPet(f);
        auto& g = f.game();
        g.controls.Image1->setLeft(static_cast<float>(petLeft));
        g.controls.Im_robot->setLeft(static_cast<float>(robotLeft));
        if (headingBefore > 0) {
            f.click("B_robot");
        } else {
            // As the end of a visit leaves it: walking out with its timer on.
            g.state.RobotStep = headingBefore;
            g.controls.Timer2->setEnabled(true);
        }
        f.advance(kRobotTickMs);
        const int heading = meets ? -100 : headingBefore;
        QCOMPARE(::state(f), QString(meets ? "F" : "B"));
        QCOMPARE(g.state.RobotStep, heading);
        QCOMPARE(g.controls.Im_robot->left(), static_cast<float>(robotLeft + heading));
        QCOMPARE(robotPicture(f), QString(heading < 0 ? "_FL1.bmp" : "_FR1.bmp"));
    }

    // Whatever the pet is doing, the meeting sets "F". The robot starts with its centre on the
    // pet's edge, so its first tick, 150 ms on, meets before any main tick.
    void meetingOverridesEveryState_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("stateBefore");
        QTest::newRow("hatching") << QStringList{} << "B";
        QTest::newRow("walking") << QStringList{"B_Go"} << "G";
        QTest::newRow("sleeping") << QStringList{"B_Sleep"} << "S";
        QTest::newRow("dead") << QStringList{"B_death"} << "D";
        QTest::newRow("taking medicine") << QStringList{"B_med"} << "M";
        QTest::newRow("playing") << QStringList{"B_play"} << "P";
        QTest::newRow("eating") << QStringList{"B_food", "food:Image1"} << "E";
    }
    void meetingOverridesEveryState() {
        QFETCH(QStringList, clicks);
        QFETCH(QString, stateBefore);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.controls.Im_robot->setLeft(g.controls.Image1->left() - 240);
        // "Ходить" stops the robot and "Играть" disables its button: the robot goes last unless
        // the state comes from "Играть".
        const bool robotFirst = clicks.contains("B_play");
        if (robotFirst)
            f.click("B_robot");
        for (const QString& control : clicks) {
            if (control.startsWith("food:"))
                f.clickFood(control.mid(5).toStdString());
            else
                f.click(control.toStdString());
        }
        if (!robotFirst)
            f.click("B_robot");
        QCOMPARE(::state(f), stateBefore);
        f.advance(kRobotTickMs);
        QCOMPARE(::state(f), QString("F"));
        QCOMPARE(g.state.RobotStep, -100);
    }

    // A robot on its way out turns back at a click and meets the pet again.
    void clickWhileWalkingOutTurnsItBack() {
        Fixture f{"Mimzel10"};
        stillPet(f);
        auto& g = f.game();
        f.click("B_robot");
        f.advance(50 * kRobotTickMs); // met at tick 42 (3500), eight steps out: 2700
        QCOMPARE(g.controls.Im_robot->left(), 2700.0f);
        QCOMPARE(g.state.RobotStep, -100);
        g.state.State = "D"; // so that the second meeting shows
        f.click("B_robot");
        QCOMPARE(g.state.RobotStep, 100);
        f.advance(kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), 2800.0f);
        QCOMPARE(robotPicture(f), QString("_FR1.bmp"));
        f.advance(8 * kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), 3600.0f);
        QCOMPARE(::state(f), QString("D"));
        f.advance(kRobotTickMs);
        QCOMPARE(::state(f), QString("F"));
        QCOMPARE(g.controls.Im_robot->left(), 3500.0f);
        QCOMPARE(g.state.RobotStep, -100);
    }

    // "Ходить" stops the robot where it is, still visible; "Робот" sends it right from there.
    void goButtonFreezesRobot_data() {
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<double>("frozenLeft");
        QTest::newRow("walking in") << 10 << 500.0;
        QTest::newRow("walking out") << 60 << 1700.0;
    }
    void goButtonFreezesRobot() {
        QFETCH(int, ticksBefore);
        QFETCH(double, frozenLeft);
        Fixture f{"Mimzel10"};
        stillPet(f);
        auto& g = f.game();
        f.click("B_robot");
        f.advance(static_cast<long long>(ticksBefore) * kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), static_cast<float>(frozenLeft));
        const QString pictureBefore = robotPicture(f);
        f.click("B_Go");
        QVERIFY(!g.controls.Timer2->enabled());
        g.controls.Timer1->setEnabled(false); // the pet would walk into the robot's way
        f.advance(20 * kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), static_cast<float>(frozenLeft));
        QCOMPARE(robotPicture(f), pictureBefore);
        QVERIFY(testing::visible(*g.controls.Im_robot));
        f.click("B_robot");
        QCOMPARE(g.state.RobotStep, 100);
        f.advance(kRobotTickMs);
        QCOMPARE(g.controls.Im_robot->left(), static_cast<float>(frozenLeft + 100));
    }

    // The meeting sets "F" between two main ticks; the next main tick begins the visit: the
    // robot's picture goes, its timer stops and the pet shows the two friends.
    void visitStartsOnNextMainTick() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        f.click("B_death"); // a dead pet stays where it is; its ticks come every 200 ms
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        g.controls.Im_robot->setLeft(3600);
        f.click("B_robot");
        f.advance(kRobotTickMs);
        QCOMPARE(::state(f), QString("F"));
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QVERIFY(testing::visible(*g.controls.Im_robot));
        QCOMPARE(g.controls.Im_robot->left(), 3500.0f);
        f.advance(199 - kRobotTickMs);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        f.advance(1);
        QCOMPARE(f.petPicture(), std::string("frends1.bmp"));
        QVERIFY(!testing::visible(*g.controls.Im_robot));
        QVERIFY(!g.controls.Timer2->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 500);
        QCOMPARE(g.controls.Im_robot->left(), 3500.0f);
    }
};

QTEST_MAIN(RobotTest)
#include "RobotTest.moc"
