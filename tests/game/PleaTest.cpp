// The hunger plea: a 20-tick cycle that loads W1, W2, W1, W3, W1 at counts 1, 3, 5, 15 and 17 and
// nothing at the other counts, on a count that no plea resets, so a new plea goes on where the
// last one stopped. The plea moves nothing and keeps the main tick's rhythm.
#include <QTest>

#include <functional>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::dueOf;
using testing::Fixture;
using testing::nextMainTick;
using testing::qs;

namespace {

// A walking pet at 4.5 s, begging from the next main tick on (at 4.6 s, then every 200 ms).
void beggingFromWalk(Fixture& f) {
    f.start();
    f.advance(4500);
    f.game().state.State = "W";
}

// What happens between two pleas.
using Between = std::function<void(Fixture&)>;

} // namespace

Q_DECLARE_METATYPE(Between)

class PleaTest : public QObject {
    Q_OBJECT

private slots:
    void cycle_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("count");
        QTest::newRow("1") << 1 << "W1.bmp" << 1;
        QTest::newRow("2") << 2 << "W1.bmp" << 2;
        QTest::newRow("3") << 3 << "W2.bmp" << 3;
        QTest::newRow("4") << 4 << "W2.bmp" << 4;
        QTest::newRow("5") << 5 << "W1.bmp" << 5;
        QTest::newRow("14") << 14 << "W1.bmp" << 14;
        QTest::newRow("15") << 15 << "W3.bmp" << 15;
        QTest::newRow("16") << 16 << "W3.bmp" << 16;
        QTest::newRow("17") << 17 << "W1.bmp" << 17;
        QTest::newRow("19") << 19 << "W1.bmp" << 19;
        QTest::newRow("20: back to 0") << 20 << "W1.bmp" << 0;
        QTest::newRow("21: next cycle") << 21 << "W1.bmp" << 1;
        QTest::newRow("23") << 23 << "W2.bmp" << 3;
        QTest::newRow("35") << 35 << "W3.bmp" << 15;
    }
    void cycle() {
        QFETCH(int, ticks);
        QFETCH(QString, picture);
        QFETCH(int, count);
        Fixture f{"Mimzel10"};
        beggingFromWalk(f);
        auto& g = f.game();
        const float left = g.controls.Image1->left();
        f.advance(200LL * ticks);
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(int(g.state.PleaFrame), count);
        QCOMPARE(qs(g.state.State), QString("W"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(g.controls.Image1->left(), left);
    }

    // Two whole cycles with another picture put in by hand before every tick: only counts 1, 3,
    // 5, 15 and 17 show a plea picture.
    void onlyFiveCountsShowAPicture() {
        Fixture f{"Mimzel10"};
        beggingFromWalk(f);
        auto& g = f.game();
        const tk::Picture other = tk::loadPicture(g.state.BasePath + "d1.bmp");
        for (int tick = 1; tick <= 40; ++tick) {
            g.controls.Image1->setPicture(other);
            nextMainTick(f);
            const int count = (tick - 1) % 20 + 1;
            const char* expected = count == 1 || count == 5 || count == 17 ? "W1.bmp"
                                   : count == 3                            ? "W2.bmp"
                                   : count == 15                           ? "W3.bmp"
                                                                           : "d1.bmp";
            QVERIFY2(f.petPicture() == expected,
                     qPrintable(QString("count %1: %2").arg(count).arg(qs(f.petPicture()))));
        }
    }

    // The first plea of a run, begun by the vitals clock while the pet sleeps after "Спать": W1 at
    // its first tick, on the sleeping rhythm of a tick a second.
    void firstPleaShowsW1AtOnce() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4550);
        auto& g = f.game();
        g.state.Satiety = 30;
        f.click("B_Sleep"); // main ticks at 5.55 s, 6.55 s, ...
        f.advance(450);
        QCOMPARE(qs(g.state.State), QString("W"));
        QCOMPARE(int(g.state.PleaFrame), 0);
        f.advance(549);
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
        f.advance(1);
        QCOMPARE(f.petPicture(), std::string("W1.bmp"));
        QCOMPARE(int(g.state.PleaFrame), 1);
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        f.advance(2000);
        QCOMPARE(f.petPicture(), std::string("W2.bmp"));
    }

    // A plea cut at count 7 goes on at 8 whatever came between: the pet keeps the picture the
    // other state left for seven ticks, and W3 comes at count 15.
    void resumedPlea_data() {
        QTest::addColumn<Between>("between");
        QTest::newRow("revived by a click") << Between([](Fixture& f) {
            f.click("Image1");
            f.advance(1000);
        });
        QTest::newRow("died") << Between([](Fixture& f) {
            f.click("B_death");
            f.advance(1000);
        });
        QTest::newRow("fed the pot to the end") << Between([](Fixture& f) {
            f.click("B_food");
            f.clickFood("Image1");
            for (int frame = 1; frame <= 9; ++frame)
                nextMainTick(f);
            QCOMPARE(qs(f.game().state.State), QString("G"));
        });
        QTest::newRow("put to sleep") << Between([](Fixture& f) {
            f.game().state.Vigor = 50;
            f.click("B_Sleep");
            f.advance(2000);
        });
    }
    void resumedPlea() {
        QFETCH(Between, between);
        Fixture f{"Mimzel10"};
        beggingFromWalk(f);
        auto& g = f.game();
        for (int tick = 1; tick <= 7; ++tick)
            nextMainTick(f);
        QCOMPARE(int(g.state.PleaFrame), 7);
        between(f);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(int(g.state.PleaFrame), 7);
        const std::string kept = f.petPicture();
        g.state.State = "W";
        for (int count = 8; count <= 14; ++count) {
            nextMainTick(f);
            QCOMPARE(f.petPicture(), kept);
        }
        nextMainTick(f);
        QCOMPARE(int(g.state.PleaFrame), 15);
        QCOMPARE(f.petPicture(), std::string("W3.bmp"));
    }
};

QTEST_MAIN(PleaTest)
#include "PleaTest.moc"
