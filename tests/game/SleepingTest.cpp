// Sleeping: "Спать" shows the moon and puts the main tick on 1000 ms; each sleep tick adds 5
// vigour and flips ss1/ss2 by the Frame count it shares with hatching and eating, taking over
// whatever count it finds and leaving its own; the moon stays after waking until "Ходить".
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::dueOf;
using testing::mainTickStoppedRows;
using testing::qs;
using testing::walkThenStopMainTick;

class SleepingTest : public QObject {
    Q_OBJECT

private slots:
    void sleepButton() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        const int frame = g.Frame;
        const int vigor = g.Vigor;
        f.click("B_Sleep");
        QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        QCOMPARE(g.Timer1->intervalMs(), 1000);
        QCOMPARE(dueOf(f, g.Timer1), 5500LL);
        QCOMPARE(qs(g.State), QString("S"));
        QCOMPARE(g.Frame, frame);
        QCOMPARE(int(g.Vigor), vigor);
        f.advance(999);
        const int before = g.Vigor;
        f.advance(1);
        QCOMPARE(int(g.Vigor), before + 5);
    }

    // From Frame 0 the pictures alternate one per second, starting a second after the click.
    // A rested pet would wake after about two seconds.
    void alternation_data() {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("frame");
        QTest::newRow("walking picture until the first sleep tick") << 999 << "L1.bmp" << 0;
        QTest::newRow("first tick") << 1000 << "ss1.bmp" << 1;
        QTest::newRow("still the first picture") << 1999 << "ss1.bmp" << 1;
        QTest::newRow("second tick") << 2000 << "ss2.bmp" << 0;
        QTest::newRow("third tick") << 3000 << "ss1.bmp" << 1;
        QTest::newRow("fourth tick") << 4000 << "ss2.bmp" << 0;
    }
    void alternation() {
        QFETCH(int, afterMs);
        QFETCH(QString, picture);
        QFETCH(int, frame);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        QCOMPARE(f.game().Frame, 0);
        f.game().Vigor = 50; // tired enough to sleep for a while
        f.click("B_Sleep");
        f.advance(afterMs);
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(f.game().Frame, frame);
    }

    // A count left by another animation: past 1 the first sleep tick only puts it back to 0.
    void frameCarriedIn_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("firstPicture"); // empty: the picture stays
        QTest::addColumn<int>("frameAfterFirst");
        QTest::addColumn<QString>("secondPicture");
        QTest::newRow("meal cut at frame 5") << 5 << "" << 0 << "ss1.bmp";
        QTest::newRow("hatching cut at frame 2") << 2 << "" << 0 << "ss1.bmp";
        QTest::newRow("earlier sleep left 1") << 1 << "ss2.bmp" << 0 << "ss1.bmp";
        QTest::newRow("nothing left") << 0 << "ss1.bmp" << 1 << "ss2.bmp";
    }
    void frameCarriedIn() {
        QFETCH(int, frame);
        QFETCH(QString, firstPicture);
        QFETCH(int, frameAfterFirst);
        QFETCH(QString, secondPicture);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        const QString walking = qs(f.petPicture());
        f.game().Frame = frame;
        f.click("B_Sleep");
        f.advance(1000);
        QCOMPARE(qs(f.petPicture()), firstPicture.isEmpty() ? walking : firstPicture);
        QCOMPARE(f.game().Frame, frameAfterFirst);
        f.advance(1000);
        QCOMPARE(qs(f.petPicture()), secondPicture);
    }

    // Woken after ss1 the count stays 1 for the next animation, and the moon stays up through
    // walking until "Ходить" brings the sun back.
    void wakeLeavesFrameAndMoon() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        f.click("B_Sleep");
        f.advance(1000); // ss1 at 5.5 s
        auto& g = f.game();
        QCOMPARE(g.Frame, 1);
        g.Vigor = 101;
        f.advance(500); // vitals tick at 6 s
        QCOMPARE(qs(g.State), QString("G"));
        QCOMPARE(int(g.Vigor), 100);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(2000);
        QVERIFY(f.petPicture() != "ss1.bmp"); // walking
        QCOMPARE(g.Frame, 1);
        QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        f.click("B_Go");
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
    }

    // With the main tick stopped the button still shows the moon and sets "S", but the pet does
    // not sleep until the main tick runs again.
    void buttonWhileMainTickStopped_data() { mainTickStoppedRows(); }
    void buttonWhileMainTickStopped() {
        QFETCH(bool, inGame);
        Fixture f{"Mimzel10"};
        QVERIFY(walkThenStopMainTick(f, inGame));
        auto& g = f.game();
        const std::string picture = f.petPicture();
        f.click("B_Sleep");
        QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        QCOMPARE(qs(g.State), QString("S"));
        QCOMPARE(g.Timer1->intervalMs(), 1000);
        QVERIFY(!g.Timer1->enabled());
        const int vigor = g.Vigor;
        f.advance(3000);
        QCOMPARE(int(g.Vigor), vigor - 3); // three vitals ticks, no sleep tick
        QCOMPARE(f.petPicture(), picture);
        g.Timer1->setEnabled(true);
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        QCOMPARE(qs(g.State), QString("S"));
    }
};

QTEST_MAIN(SleepingTest)
#include "SleepingTest.moc"
