// Sleeping: "Спать" shows the moon and puts the main tick on 1000 ms; each sleep tick adds 5
// vigour and flips ss1/ss2 by the Frame count it shares with hatching and eating, taking over
// whatever count it finds and leaving its own; the moon stays after waking until "Ходить". Without
// vitals nothing wakes the pet; Mimzel34 and Mimzel2 keep rhythms of their own.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Scenes.h"

using testing::bringTo;
using testing::dueOf;
using testing::Fixture;
using testing::nameOf;
using testing::qs;
using testing::Scene;

class SleepingTest : public QObject {
    Q_OBJECT

private slots:
    // "Спать" shows the moon where there is a sky and puts the main tick on 1000 ms counted from
    // the press; the frame count, the vigour and a robot on its way are left as they are.
    void sleepButton_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("robot");
        QTest::newRow("Mimzel10") << "Mimzel10" << false;
        QTest::newRow("Mimzel10: the robot walks on") << "Mimzel10" << true;
        QTest::newRow("Mimzel9") << "Mimzel9" << false;
        QTest::newRow("Mimzel6: the robot walks on") << "Mimzel6" << true;
        QTest::newRow("Mimzel5: no sky") << "Mimzel5" << false;
    }
    void sleepButton() {
        QFETCH(QString, edition);
        QFETCH(bool, robot);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        if (robot)
            f.click("B_robot");
        const int frame = g.state.Frame;
        const int vigor = g.state.Vigor;
        f.click("B_Sleep");
        if (g.controls.Im_sun)
            QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QCOMPARE(dueOf(f, g.controls.Timer1), 5500LL);
        QCOMPARE(qs(g.state.State), QString("S"));
        QCOMPARE(g.state.Frame, frame);
        QCOMPARE(int(g.state.Vigor), vigor);
        if (robot) {
            QVERIFY(g.controls.Timer2->enabled());
            const float robotLeft = g.controls.Im_robot->left();
            f.advance(150);
            QCOMPARE(g.controls.Im_robot->left(), robotLeft + 100);
        }
        if (!g.rules().vitals)
            return;
        f.advance(999 - (robot ? 150 : 0));
        const int before = g.state.Vigor;
        f.advance(1);
        QCOMPARE(int(g.state.Vigor), before + 5);
    }

    // "Спать" pressed just after the first step (4.4 s). The pictures alternate one per second
    // from a second after the press; the rested pet wakes by the vitals clock where there is one,
    // and sleeps for ever where there is none. Mimzel34 comes to its second's rhythm on its first
    // sleep tick; Mimzel2 shows "s1.bmp" on every tick of the walking rhythm.
    void sleepTimeline_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<QString>("state");
        const auto row = [](const char* edition, const char* name, int afterMs, const char* picture, int intervalMs,
                            const char* state) {
            QTest::newRow(qPrintable(QString(edition) + ": " + name))
                << edition << afterMs << picture << intervalMs << state;
        };
        for (const char* edition : {"Mimzel10", "Mimzel9", "Mimzel8", "Mimzel7", "Mimzel6", "Mimzel5"}) {
            row(edition, "walking picture until the first sleep tick", 999, "L1.bmp", 1000, "S");
            row(edition, "first tick", 1000, "ss1.bmp", 1000, "S");
            row(edition, "still the first picture", 1999, "ss1.bmp", 1000, "S");
            row(edition, "second tick", 2000, "ss2.bmp", 1000, "S");
            if (QString(edition) != "Mimzel10")
                row(edition, "third tick", 3000, "ss1.bmp", 1000, "S");
        }
        // Vigour 96 at the press: 100 at 5.4 s, 104 at 6.4 s, and the vitals tick at 7 s finds 103.
        row("Mimzel10", "woken by the vitals clock at 7 s, still on the sleeping rhythm", 2599, "ss2.bmp", 1000, "G");
        row("Mimzel10", "walking on at 7.4 s", 3000, "L2.bmp", 200, "G");
        for (const char* edition : {"Mimzel9", "Mimzel8", "Mimzel7", "Mimzel6", "Mimzel5"})
            row(edition, "no vitals: still asleep four minutes on", 240000, "ss2.bmp", 1000, "S");
        row("Mimzel34", "pressed: still the walking picture", 198, "L1.bmp", 200, "S");
        row("Mimzel34", "first sleep tick on the walking rhythm sets a second", 199, "ss1.bmp", 1000, "S");
        row("Mimzel34", "a second passes", 1198, "ss1.bmp", 1000, "S");
        row("Mimzel34", "second sleep tick", 1199, "ss2.bmp", 1000, "S");
        row("Mimzel34", "third", 2199, "ss1.bmp", 1000, "S");
        row("Mimzel34", "still asleep a minute on", 62199, "ss1.bmp", 1000, "S");
        row("Mimzel2", "pressed: still the walking picture", 198, "L1.bmp", 200, "S");
        row("Mimzel2", "first sleep tick", 199, "s1.bmp", 200, "S");
        row("Mimzel2", "the same picture on the walking rhythm", 399, "s1.bmp", 200, "S");
        row("Mimzel2", "still asleep a minute on", 60199, "s1.bmp", 200, "S");
    }
    void sleepTimeline() {
        QFETCH(QString, edition);
        QFETCH(int, afterMs);
        QFETCH(QString, picture);
        QFETCH(int, intervalMs);
        QFETCH(QString, state);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4401);
        auto& g = f.game();
        const float left = g.controls.Image1->left();
        f.click("B_Sleep");
        f.advance(afterMs);
        QCOMPARE(qs(f.petPicture()), picture);
        QCOMPARE(g.controls.Timer1->intervalMs(), intervalMs);
        QCOMPARE(qs(g.state.State), state);
        if (state == "S")
            QCOMPARE(g.controls.Image1->left(), left);
        QVERIFY(!f.run.ended());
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
        f.game().state.Frame = frame;
        f.click("B_Sleep");
        f.advance(1000);
        QCOMPARE(qs(f.petPicture()), firstPicture.isEmpty() ? walking : firstPicture);
        QCOMPARE(f.game().state.Frame, frameAfterFirst);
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
        QCOMPARE(g.state.Frame, 1);
        g.state.Vigor = 101;
        f.advance(500); // vitals tick at 6 s
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(int(g.state.Vigor), 100);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(2000);
        QVERIFY(f.petPicture() != "ss1.bmp"); // walking
        QCOMPARE(g.state.Frame, 1);
        QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        f.click("B_Go");
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
    }

    // With the main tick stopped the button still shows the moon and sets "S", but the pet does
    // not sleep until the main tick runs again.
    void buttonWhileMainTickStopped_data() {
        QTest::addColumn<Scene>("scene");
        for (Scene scene : {Scene::mainTickStopped, Scene::knockedOut})
            QTest::newRow(nameOf(scene)) << scene;
    }
    void buttonWhileMainTickStopped() {
        QFETCH(Scene, scene);
        Fixture f{"Mimzel10"};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        const std::string picture = f.petPicture();
        f.click("B_Sleep");
        QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        QCOMPARE(qs(g.state.State), QString("S"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QVERIFY(!g.controls.Timer1->enabled());
        const int vigor = g.state.Vigor;
        f.advance(3000);
        QCOMPARE(int(g.state.Vigor), vigor - 3); // three vitals ticks, no sleep tick
        QCOMPARE(f.petPicture(), picture);
        g.controls.Timer1->setEnabled(true);
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        QCOMPARE(qs(g.state.State), QString("S"));
    }
};

QTEST_MAIN(SleepingTest)
#include "SleepingTest.moc"
