// The tick dispatcher: each tick of the main timer runs the one handler of the current state;
// "B" and "G" set 1000 and 200 ms before it, every other state keeps whatever interval was set
// (unless its own handler sets one); a state code it does not know, or a stopped main timer,
// runs nothing.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::qs;

namespace {

// An interval that no handler of the game sets.
constexpr int kOtherMs = 777;

} // namespace

class DispatcherTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void intervalAndHandlerPerState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs"); // after the tick
        QTest::addColumn<QString>("picture");
        QTest::newRow("B: 1000, hatches") << "B" << 1000 << "b1.bmp";
        QTest::newRow("G: 200, walks") << "G" << 200 << "L1.bmp";
        QTest::newRow("E: eats, which sets 1000 itself") << "E" << 1000 << "e1.bmp";
        QTest::newRow("S: kept, sleeps") << "S" << kOtherMs << "ss1.bmp";
        QTest::newRow("D: kept, dead") << "D" << kOtherMs << "d1.bmp";
        QTest::newRow("P: kept, walks") << "P" << kOtherMs << "L1.bmp";
        QTest::newRow("M: kept, medicine") << "M" << kOtherMs << "m1.bmp";
        QTest::newRow("F: friends, which sets 500 itself") << "F" << 500 << "frends1.bmp";
        QTest::newRow("W: kept, begs") << "W" << kOtherMs << "W1.bmp";
    }
    void intervalAndHandlerPerState() {
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        QFETCH(QString, picture);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.State = state.toStdString();
        g.FoodKind = "K";
        g.Timer1->setIntervalMs(kOtherMs);
        f.advance(kOtherMs - 1);
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        f.advance(1);
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(g.Timer1->intervalMs(), intervalMs);
        // The new interval counts from the tick that set it.
        QCOMPARE(f.host.clock().dueMs(*g.Timer1), kOtherMs + intervalMs);
        QCOMPARE(f.host.quitStatus, -1);
    }

    // "B" and "G" put their interval back on every tick; the others keep one set from outside.
    void intervalSetBetweenTicks_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("secondIntervalMs");
        QTest::newRow("walking: lasts one tick") << "G" << 200;
        QTest::newRow("dead: kept") << "D" << kOtherMs;
        QTest::newRow("playing: kept") << "P" << kOtherMs;
    }
    void intervalSetBetweenTicks() {
        QFETCH(QString, state);
        QFETCH(int, secondIntervalMs);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.State = state.toStdString();
        f.advance(200);
        g.Timer1->setIntervalMs(kOtherMs);
        f.advance(kOtherMs);
        f.advance(kOtherMs);
        QCOMPARE(g.Timer1->intervalMs(), secondIntervalMs);
    }

    void unknownStateRunsNothing_data() {
        QTest::addColumn<QString>("state");
        QTest::newRow("another letter") << "X";
        QTest::newRow("empty") << "";
        QTest::newRow("lower case") << "g";
        QTest::newRow("two letters") << "GB";
        QTest::newRow("with a space") << "B ";
    }
    void unknownStateRunsNothing() {
        QFETCH(QString, state);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.State = state.toStdString();
        g.Timer1->setIntervalMs(kOtherMs);
        f.advance(3 * kOtherMs);
        QCOMPARE(qs(g.State), state);
        QCOMPARE(g.Timer1->intervalMs(), kOtherMs);
        QVERIFY(g.Timer1->enabled());
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        QCOMPARE(g.Image1->left(), 3840.0f);
        QCOMPARE(g.Frame, 0);
        QCOMPARE(g.WalkFrame, 0);
        QCOMPARE(g.MedFrame, 0);
        QCOMPARE(g.FriendsFrame, 0);
        QCOMPARE(int(g.PleaFrame), 0);
        QCOMPARE(f.host.quitStatus, -1);
    }

    void stoppedMainTimerRunsNothing() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.State = "G";
        g.Timer1->setEnabled(false);
        f.advance(2000);
        QCOMPARE(g.Image1->left(), 3840.0f);
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        g.Timer1->setEnabled(true);
        f.advance(200);
        QCOMPARE(g.Image1->left(), 3740.0f);
    }

    // The state a handler sets is run by the next tick, never by the tick that set it.
    void newStateWaitsForTheNextTick() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.Frame = 4;
        f.advance(200); // hatching's fifth frame: walking from now on
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(g.Image1->left(), 3840.0f);
        QCOMPARE(g.WalkFrame, 0);
        f.advance(200);
        QCOMPARE(g.Image1->left(), 3740.0f);
    }

    // A button between two ticks: the next tick runs the new state; the one before is not repeated.
    void buttonBetweenTicksIsSeenByTheNextTick() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        f.advance(4400);
        QCOMPARE(g.Image1->left(), 3740.0f);
        f.advance(100);
        f.click("B_death");
        QCOMPARE(g.Image1->left(), 3740.0f);
        f.advance(100);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.Image1->left(), 3740.0f);
        // Dead while walking: the death picture comes every 200 ms.
        QCOMPARE(g.Timer1->intervalMs(), 200);
    }
};

QTEST_MAIN(DispatcherTest)
#include "DispatcherTest.moc"
