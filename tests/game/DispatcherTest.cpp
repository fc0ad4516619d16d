// The tick dispatcher: each tick of the main timer runs the one handler of the current state;
// "B" and "G" set 1000 and 200 ms before it, every other state keeps whatever interval was set
// (unless its own handler sets one); a state code it does not know, or a stopped main timer,
// runs nothing. Each edition knows only the codes of what it has.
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
        g.state.State = state.toStdString();
        g.state.FoodKind = "K";
        g.controls.Timer1->setIntervalMs(kOtherMs);
        f.advance(kOtherMs - 1);
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        f.advance(1);
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(g.controls.Timer1->intervalMs(), intervalMs);
        // The new interval counts from the tick that set it.
        QCOMPARE(f.host.clock().dueMs(*g.controls.Timer1), kOtherMs + intervalMs);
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
        g.state.State = state.toStdString();
        f.advance(200);
        g.controls.Timer1->setIntervalMs(kOtherMs);
        f.advance(kOtherMs);
        f.advance(kOtherMs);
        QCOMPARE(g.controls.Timer1->intervalMs(), secondIntervalMs);
    }

    // Codes the game does not have, and codes of Mimzel10 that an earlier edition does not know.
    void unknownStateRunsNothing_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("state");
        // clang-format off
        QTest::newRow("another letter") << "Mimzel10" << "X";
        QTest::newRow("empty") << "Mimzel10" << "";
        QTest::newRow("lower case") << "Mimzel10" << "g";
        QTest::newRow("two letters") << "Mimzel10" << "GB";
        QTest::newRow("with a space") << "Mimzel10" << "B ";
        QTest::newRow("Mimzel9: no plea") << "Mimzel9" << "W";
        // clang-format on
        for (const char* edition : {"Mimzel8", "Mimzel7"}) {
            QTest::newRow(qPrintable(QString(edition) + ": no medicine")) << edition << "M";
            QTest::newRow(qPrintable(QString(edition) + ": no visit")) << edition << "F";
            QTest::newRow(qPrintable(QString(edition) + ": no plea")) << edition << "W";
        }
        for (const char* edition : {"Mimzel6", "Mimzel5"}) {
            QTest::newRow(qPrintable(QString(edition) + ": no death")) << edition << "D";
            QTest::newRow(qPrintable(QString(edition) + ": no game")) << edition << "P";
            QTest::newRow(qPrintable(QString(edition) + ": no medicine")) << edition << "M";
        }
        // clang-format off
        QTest::newRow("Mimzel34: no game") << "Mimzel34" << "P";
        QTest::newRow("Mimzel34: no visit") << "Mimzel34" << "F";
        QTest::newRow("Mimzel2: no eating") << "Mimzel2" << "E";
        QTest::newRow("Mimzel2: no game") << "Mimzel2" << "P";
        // clang-format on
    }
    void unknownStateRunsNothing() {
        QFETCH(QString, edition);
        QFETCH(QString, state);
        Fixture f{edition.toStdString()};
        f.start();
        auto& g = f.game();
        const std::string picture = f.petPicture();
        const float left = g.controls.Image1->left();
        g.state.FoodKind = "K";
        g.state.State = state.toStdString();
        g.controls.Timer1->setIntervalMs(kOtherMs);
        f.advance(3 * kOtherMs);
        QCOMPARE(qs(g.state.State), state);
        QCOMPARE(g.controls.Timer1->intervalMs(), kOtherMs);
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(g.controls.Image1->left(), left);
        QCOMPARE(g.state.Frame, 0);
        QCOMPARE(g.state.WalkFrame, 0);
        QCOMPARE(g.state.MedFrame, 0);
        QCOMPARE(g.state.FriendsFrame, 0);
        QCOMPARE(int(g.state.PleaFrame), 0);
        QCOMPARE(f.host.quitStatus, -1);
    }

    void stoppedMainTimerRunsNothing() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.state.State = "G";
        g.controls.Timer1->setEnabled(false);
        f.advance(2000);
        QCOMPARE(g.controls.Image1->left(), 3840.0f);
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        g.controls.Timer1->setEnabled(true);
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
    }

    // The state a handler sets is run by the next tick, never by the tick that set it.
    void newStateWaitsForTheNextTick() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.state.Frame = 4;
        f.advance(200); // hatching's fifth frame: walking from now on
        QCOMPARE(g.state.State, std::string("G"));
        QCOMPARE(g.controls.Image1->left(), 3840.0f);
        QCOMPARE(g.state.WalkFrame, 0);
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
    }

    // A button between two ticks: the next tick runs the new state; the one before is not repeated.
    void buttonBetweenTicksIsSeenByTheNextTick() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        f.advance(4400);
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
        f.advance(100);
        f.click("B_death");
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
        f.advance(100);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
        // Dead while walking: the death picture comes every 200 ms.
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
    }
};

QTEST_MAIN(DispatcherTest)
#include "DispatcherTest.moc"
