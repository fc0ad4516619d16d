// The friends visit: six main ticks (frends1, frends2, frends1, frends2, held, then L1 and
// walking at 200 ms with the robot shown and walking out), one every 500 ms after the first; the
// robot stays hidden and still throughout, a visit cut short leaves it so, and the next visit
// goes on from the stored count.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::Fixture;
using testing::petPicture;
using testing::state;

namespace {

// A dead pet at 3840 stays where it is, with a main tick every 200 ms. The robot is put with its
// centre on the pet's edge and sent at 1.0 s: it meets at 1.15 s (and steps back to 3500), and
// the visit's ticks come at 1.2, 1.7, 2.2, 2.7, 3.2 and 3.7 s.
void meetDeadPet(Fixture& f) {
    f.start();
    f.click("B_death");
    f.advance(1000);
    f.game().controls.Im_robot->setLeft(3600);
    f.click("B_robot");
}

} // namespace

class FriendsTest : public QObject {
    Q_OBJECT

private slots:
    void completeVisit_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<bool>("robotShown");
        QTest::addColumn<int>("friendsFrame");
        QTest::addColumn<double>("robotLeft");
        QTest::addColumn<QString>("robotPicture");
        // clang-format off
        QTest::newRow("met, before the visit") << 1150 << "d1.bmp" << "F" << 200 << true << 0 << 3500.0 << "_FL1.bmp";
        QTest::newRow("first tick at 1.2 s") << 1200 << "frends1.bmp" << "F" << 500 << false << 1 << 3500.0 << "_FL1.bmp";
        QTest::newRow("first picture until 1.7 s") << 1699 << "frends1.bmp" << "F" << 500 << false << 1 << 3500.0 << "_FL1.bmp";
        QTest::newRow("second tick at 1.7 s") << 1700 << "frends2.bmp" << "F" << 500 << false << 2 << 3500.0 << "_FL1.bmp";
        QTest::newRow("third tick at 2.2 s") << 2200 << "frends1.bmp" << "F" << 500 << false << 3 << 3500.0 << "_FL1.bmp";
        QTest::newRow("fourth tick at 2.7 s") << 2700 << "frends2.bmp" << "F" << 500 << false << 4 << 3500.0 << "_FL1.bmp";
        QTest::newRow("fifth tick at 3.2 s holds the picture") << 3200 << "frends2.bmp" << "F" << 500 << false << 5 << 3500.0 << "_FL1.bmp";
        QTest::newRow("sixth tick at 3.7 s ends it") << 3700 << "L1.bmp" << "G" << 200 << true << 0 << 3500.0 << "_FL1.bmp";
        QTest::newRow("robot walks out from where it was") << 3850 << "L1.bmp" << "G" << 200 << true << 0 << 3400.0 << "_FL2.bmp";
        // clang-format on
    }
    void completeVisit() {
        QFETCH(int, atMs);
        QFETCH(QString, picture);
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        QFETCH(bool, robotShown);
        QFETCH(int, friendsFrame);
        QFETCH(double, robotLeft);
        QFETCH(QString, robotPicture);
        Fixture f{"Mimzel10"};
        meetDeadPet(f);
        f.advance(atMs - f.nowMs());
        auto& g = f.game();
        QCOMPARE(::petPicture(f), picture);
        QCOMPARE(::state(f), state);
        QCOMPARE(g.controls.Timer1->intervalMs(), intervalMs);
        QCOMPARE(testing::visible(*g.controls.Im_robot), robotShown);
        QCOMPARE(g.controls.Timer2->enabled(), robotShown);
        QCOMPARE(g.state.FriendsFrame, friendsFrame);
        QCOMPARE(g.controls.Im_robot->left(), static_cast<float>(robotLeft));
        QCOMPARE(QString::fromStdString(f.picture("Im_robot")), robotPicture);
        QCOMPARE(g.state.RobotStep, -100);
    }

    // Another state set after the second visit tick (1.8 s) ends the visit there: the robot stays
    // hidden at 3500 with its timer off, and the count stays at 2, for as long as nothing sends
    // the robot again.
    void interruptedVisit_data() {
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QString>("stateAfter");
        // clang-format off
        QTest::newRow("Спать") << "B_Sleep" << "S";
        QTest::newRow("Умереть") << "B_death" << "D";
        QTest::newRow("Лечить") << "B_med" << "M";
        QTest::newRow("Ходить") << "B_Go" << "G";
        QTest::newRow("hunger rule at the 2 s vitals tick") << "" << "W";
        // clang-format on
    }
    void interruptedVisit() {
        QFETCH(QString, interruption);
        QFETCH(QString, stateAfter);
        Fixture f{"Mimzel10"};
        meetDeadPet(f);
        f.advance(1800 - f.nowMs());
        auto& g = f.game();
        QCOMPARE(g.state.FriendsFrame, 2);
        if (interruption.isEmpty())
            g.state.Satiety = 30; // the next vitals tick leaves 29 and begs
        else
            f.click(interruption.toStdString());
        f.advance(400); // past the visit's next tick, due at 2.2 s
        QCOMPARE(::state(f), stateAfter);
        QVERIFY(f.petPicture() != "frends1.bmp");
        for (int second = 0; second < 8; ++second) {
            QVERIFY(!testing::visible(*g.controls.Im_robot));
            QVERIFY(!g.controls.Timer2->enabled());
            QCOMPARE(g.controls.Im_robot->left(), 3500.0f);
            QCOMPARE(g.state.FriendsFrame, 2);
            f.advance(1000);
        }
    }

    // A visit cut after its second tick goes on at the next meeting: frends1, frends2, a held
    // tick and L1.
    void resumedVisitContinuesFromStoredCount() {
        Fixture f{"Mimzel10"};
        meetDeadPet(f);
        f.advance(1800 - f.nowMs());
        auto& g = f.game();
        f.click("B_death"); // the dead pet stays put; its ticks keep the visit's 500 ms
        f.advance(3000 - f.nowMs());
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        f.click("B_robot");
        QVERIFY(testing::visible(*g.controls.Im_robot));
        f.advance(150);
        QCOMPARE(g.controls.Im_robot->left(), 3600.0f);
        f.advance(150); // centre 3840 on the pet's edge: met again at 3.3 s
        QCOMPARE(::state(f), QString("F"));
        // Main ticks at 3.7, 4.2, 4.7 and 5.2 s.
        const QStringList expected{"frends1.bmp", "frends2.bmp", "frends2.bmp", "L1.bmp"};
        f.advance(3700 - f.nowMs());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(::petPicture(f), expected[i]);
            QCOMPARE(g.state.FriendsFrame, (3 + i) % 6);
            QCOMPARE(::state(f), QString(i + 1 < expected.size() ? "F" : "G"));
            f.advance(500);
        }
    }

    // "Робот" during a visit shows the hidden robot and starts its timer; it walks (and meets
    // again) until the visit's next tick hides and stops it, and the visit goes on.
    void robotSentDuringVisit() {
        Fixture f{"Mimzel10"};
        meetDeadPet(f);
        f.advance(1800 - f.nowMs());
        auto& g = f.game();
        f.click("B_robot");
        QVERIFY(testing::visible(*g.controls.Im_robot));
        QVERIFY(g.controls.Timer2->enabled());
        QCOMPARE(g.state.RobotStep, 100);
        f.advance(150); // 1.95 s
        QCOMPARE(g.controls.Im_robot->left(), 3600.0f);
        QCOMPARE(QString::fromStdString(f.picture("Im_robot")), QString("_FR2.bmp"));
        f.advance(150); // 2.1 s: meets again
        QCOMPARE(g.controls.Im_robot->left(), 3500.0f);
        QCOMPARE(g.state.RobotStep, -100);
        QVERIFY(testing::visible(*g.controls.Im_robot));
        f.advance(100); // 2.2 s: the visit's third tick
        QVERIFY(!testing::visible(*g.controls.Im_robot));
        QVERIFY(!g.controls.Timer2->enabled());
        QCOMPARE(g.state.FriendsFrame, 3);
        QCOMPARE(::petPicture(f), QString("frends1.bmp"));
        f.advance(3699 - f.nowMs());
        QCOMPARE(g.controls.Im_robot->left(), 3500.0f);
        QCOMPARE(::state(f), QString("F"));
        f.advance(1);
        QCOMPARE(::state(f), QString("G"));
        QVERIFY(testing::visible(*g.controls.Im_robot));
    }

    // When the visit ends with the robot's centre still past the pet's left edge, the robot's
    // next tick meets again and a second visit follows at once.
    void robotStillOverPetStartsSecondVisit() {
        Fixture f{"Mimzel10"};
        meetDeadPet(f);
        f.advance(2000 - f.nowMs());
        auto& g = f.game();
        g.controls.Im_robot->setLeft(3700); // as a pet walking into the robot may leave it: centre 3940
        f.advance(3700 - f.nowMs());
        QCOMPARE(::state(f), QString("G"));
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
        QVERIFY(testing::visible(*g.controls.Im_robot));
        f.advance(150); // 3.85 s: the robot's first tick after the visit
        QCOMPARE(::state(f), QString("F"));
        QCOMPARE(g.controls.Im_robot->left(), 3600.0f);
        f.advance(50); // 3.9 s: the main tick starts the second visit, not a walking step
        QCOMPARE(::petPicture(f), QString("frends1.bmp"));
        QCOMPARE(g.state.FriendsFrame, 1);
        QCOMPARE(g.controls.Image1->left(), 3840.0f);
        QVERIFY(!testing::visible(*g.controls.Im_robot));
    }
};

QTEST_MAIN(FriendsTest)
#include "FriendsTest.moc"
