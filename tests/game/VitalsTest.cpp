// The vitals clock: once a second vigour and satiety fall by one; vigour run out puts the pet to
// sleep on a 500 ms main tick, 101 or more at the start of a tick wakes it, satiety below 30 makes
// it beg unless it is eating, in whatever state it is; the sliders only show the two numbers and
// never keep the arrow keys from the pet. The earlier editions have no vitals.
#include <QLabel>
#include <QSlider>
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::dueOf;
using testing::Fixture;
using testing::nextVitalsTick;
using testing::qs;

namespace {

QSlider* qslider(tk::Slider* slider) { return qobject_cast<QSlider*>(testing::widgetOf(*slider)); }

} // namespace

class VitalsTest : public QObject {
    Q_OBJECT

private slots:
    // A pet left alone from the start: -1 and -1 a second, begging from 71 s, and from 100 s on
    // exhausted and hungry at once, which ends every tick in the plea with a 500 ms main tick.
    void neglectedPet_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<int>("vigor");
        QTest::addColumn<int>("satiety");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("before the first vitals tick") << 999 << 100 << 100 << "B" << 1000;
        QTest::newRow("tick 1") << 1000 << 99 << 99 << "B" << 1000;
        QTest::newRow("tick 70: still walking") << 70000 << 30 << 30 << "G" << 200;
        QTest::newRow("tick 71: begs") << 71000 << 29 << 29 << "W" << 200;
        QTest::newRow("tick 99") << 99000 << 1 << 1 << "W" << 200;
        QTest::newRow("tick 100: exhausted and hungry") << 100000 << 0 << 0 << "W" << 500;
        QTest::newRow("between ticks 100 and 101") << 100700 << 0 << 0 << "W" << 500;
        QTest::newRow("tick 101") << 101000 << 0 << 0 << "W" << 500;
        QTest::newRow("tick 160") << 160000 << 0 << 0 << "W" << 500;
    }
    void neglectedPet() {
        QFETCH(int, atMs);
        QFETCH(int, vigor);
        QFETCH(int, satiety);
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(atMs);
        auto& g = f.game();
        QCOMPARE(int(g.state.Vigor), vigor);
        QCOMPARE(g.state.Satiety, satiety);
        QCOMPARE(qs(g.state.State), state);
        QCOMPARE(g.controls.Timer1->intervalMs(), intervalMs);
        if (atMs >= 1000) {
            QCOMPARE(testing::value(*g.controls.Slider1), vigor);
            QCOMPARE(testing::value(*g.controls.Slider2), satiety);
        }
    }

    // The editions without vitals: nothing tires the pet, starves it or makes it beg; left alone
    // for five minutes it walks on every tick, and no slider or caption shows.
    void withoutVitals_data() {
        QTest::addColumn<QString>("edition");
        for (const char* edition : {"Mimzel9", "Mimzel8", "Mimzel7", "Mimzel6", "Mimzel5", "Mimzel34", "Mimzel2"})
            QTest::newRow(edition) << edition;
    }
    void withoutVitals() {
        QFETCH(QString, edition);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4400);
        auto& g = f.game();
        QVERIFY(testing::widgetOf(f.window())->findChildren<QSlider*>().isEmpty());
        QVERIFY(testing::widgetOf(f.window())->findChildren<QLabel*>().isEmpty());
        const int vigor = g.state.Vigor;
        const int satiety = g.state.Satiety;
        for (int second = 0; second < 300; ++second) {
            f.advance(1000);
            QCOMPARE(g.state.State, std::string("G"));
            QVERIFY2(testing::isWalkingPicture(f.petPicture()), f.petPicture().c_str());
            QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        }
        QCOMPARE(int(g.state.Vigor), vigor);
        QCOMPARE(g.state.Satiety, satiety);
        QVERIFY(!f.run.ended());
    }

    // Exhausted and hungry, the pet never gets a sleep tick: it goes on begging and its vigour
    // stays at 0.
    void exhaustedAndHungryNeverSleeps() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(100000);
        auto& g = f.game();
        QCOMPARE(dueOf(f, g.controls.Timer1), 100500LL); // the 500 ms countdown starts at the vitals tick
        int pleaTicks = 0;
        for (int i = 0; i < 40; ++i) {
            const int plea = g.state.PleaFrame;
            f.advance(250);
            QCOMPARE(qs(g.state.State), QString("W"));
            QCOMPARE(int(g.state.Vigor), 0);
            QCOMPARE(g.controls.Timer1->intervalMs(), 500);
            pleaTicks += g.state.PleaFrame != plea;
        }
        QVERIFY(pleaTicks >= 10);
        QVERIFY(qs(f.petPicture()).startsWith("W"));
    }

    // 100 at the start of a vitals tick is not enough to wake the sleeping pet; 101 is.
    void wakeThreshold_data() {
        QTest::addColumn<int>("vigorBefore");
        QTest::addColumn<int>("vigorAfter");
        QTest::addColumn<QString>("state");
        QTest::newRow("100 sleeps on") << 100 << 99 << "S";
        QTest::newRow("101 wakes") << 101 << 100 << "G";
        QTest::newRow("109 wakes at 100") << 109 << 100 << "G";
    }
    void wakeThreshold() {
        QFETCH(int, vigorBefore);
        QFETCH(int, vigorAfter);
        QFETCH(QString, state);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        f.click("B_Sleep");
        auto& g = f.game();
        g.state.Vigor = static_cast<std::int16_t>(vigorBefore);
        f.advance(500); // the vitals tick at 5 s, before the first sleep tick at 5.5 s
        QCOMPARE(int(g.state.Vigor), vigorAfter);
        QCOMPARE(qs(g.state.State), state);
        QCOMPARE(testing::value(*g.controls.Slider1), vigorAfter);
    }

    // 99 when the first sleep tick comes: 104, then the vitals tick takes it to 103 and wakes the
    // pet at 100. Waking keeps the sleeping interval until the first walking tick.
    void sleepButtonAtVigor99() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4700);
        f.click("B_Sleep"); // sleep ticks at 5.7 s and 6.7 s
        f.advance(400);
        auto& g = f.game();
        g.state.Vigor = 99;
        f.advance(600);
        QCOMPARE(int(g.state.Vigor), 104);
        QCOMPARE(qs(g.state.State), QString("S"));
        f.advance(300); // vitals tick at 6 s
        QCOMPARE(int(g.state.Vigor), 100);
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(700); // the first walking tick
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QVERIFY(f.petPicture() != "ss1.bmp");
    }

    // Vigour run out while walking: sleep at 500 ms with the sun still up and Frame untouched,
    // about +9 a second, awake at the twelfth vitals tick.
    void exhaustionPutsToSleep() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(9500);
        auto& g = f.game();
        g.state.Vigor = 1;
        g.state.Frame = 0;
        f.advance(500);
        QCOMPARE(int(g.state.Vigor), 0);
        QCOMPARE(qs(g.state.State), QString("S"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 500);
        QCOMPARE(dueOf(f, g.controls.Timer1), 10500LL);
        QCOMPARE(g.state.Frame, 0);
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
        f.advance(500);
        QCOMPARE(int(g.state.Vigor), 5);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(500);
        QCOMPARE(int(g.state.Vigor), 9);
        f.advance(21999 - f.nowMs());
        QCOMPARE(qs(g.state.State), QString("S"));
        f.advance(1);
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(int(g.state.Vigor), 100);
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
    }

    // One vitals tick in each state with the main tick stopped, so that only the vitals rules
    // act. None of them touches Frame, the sky or whether the main tick runs.
    void rulesInEachState_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("vigor");
        QTest::addColumn<int>("satiety");
        QTest::addColumn<QString>("stateAfter");
        QTest::addColumn<int>("vigorAfter");
        QTest::addColumn<bool>("sleepInterval");
        for (const char* s : {"B", "G", "P", "D", "M", "F"}) {
            const QString code = s;
            QTest::addRow("%s: no rule", s) << code << 50 << 100 << code << 49 << false;
            QTest::addRow("%s: exhaustion", s) << code << 1 << 100 << "S" << 0 << true;
            QTest::addRow("%s: exhaustion from 0", s) << code << 0 << 100 << "S" << 0 << true;
            QTest::addRow("%s: wake", s) << code << 101 << 100 << "G" << 100 << false;
            QTest::addRow("%s: hunger", s) << code << 50 << 30 << "W" << 49 << false;
            QTest::addRow("%s: exhausted and hungry", s) << code << 1 << 30 << "W" << 0 << true;
            QTest::addRow("%s: woken and hungry", s) << code << 101 << 30 << "W" << 100 << false;
        }
        QTest::newRow("S: sleeps on") << "S" << 50 << 100 << "S" << 49 << false;
        QTest::newRow("S: exhausted again") << "S" << 1 << 100 << "S" << 0 << true;
        QTest::newRow("S: wakes") << "S" << 101 << 100 << "G" << 100 << false;
        QTest::newRow("S: too hungry to sleep") << "S" << 50 << 30 << "W" << 49 << false;
        QTest::newRow("E: eats on") << "E" << 50 << 100 << "E" << 49 << false;
        QTest::newRow("E: exhaustion stops the meal") << "E" << 1 << 100 << "S" << 0 << true;
        QTest::newRow("E: exhausted at satiety 31") << "E" << 0 << 31 << "S" << 0 << true;
        QTest::newRow("E: exhausted at satiety 30 begs") << "E" << 0 << 30 << "W" << 0 << true;
        QTest::newRow("E: wake") << "E" << 101 << 100 << "G" << 100 << false;
        QTest::newRow("E: woken and hungry") << "E" << 101 << 30 << "W" << 100 << false;
        QTest::newRow("E: hunger does not apply") << "E" << 50 << 30 << "E" << 49 << false;
        QTest::newRow("E: not even at satiety 0") << "E" << 50 << 0 << "E" << 49 << false;
        QTest::newRow("W: begs on") << "W" << 50 << 20 << "W" << 49 << false;
        QTest::newRow("W: exhaustion turned back by hunger") << "W" << 1 << 20 << "W" << 0 << true;
    }
    void rulesInEachState() {
        QFETCH(QString, state);
        QFETCH(int, vigor);
        QFETCH(int, satiety);
        QFETCH(QString, stateAfter);
        QFETCH(int, vigorAfter);
        QFETCH(bool, sleepInterval);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        g.controls.Timer1->setEnabled(false);
        g.controls.Timer1->setIntervalMs(300);
        g.state.State = state.toStdString();
        g.state.Vigor = static_cast<std::int16_t>(vigor);
        g.state.Satiety = satiety;
        g.state.Frame = 3;
        nextVitalsTick(f);
        QCOMPARE(qs(g.state.State), stateAfter);
        QCOMPARE(int(g.state.Vigor), vigorAfter);
        QCOMPARE(g.state.Satiety, std::max(satiety - 1, 0));
        QCOMPARE(g.controls.Timer1->intervalMs(), sleepInterval ? 500 : 300);
        QVERIFY(!g.controls.Timer1->enabled());
        QCOMPARE(g.state.Frame, 3);
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
        QCOMPARE(testing::value(*g.controls.Slider1), vigorAfter);
    }

    // Satiety stops at 0 and may pass 100, where its slider stands at the end of the scale.
    void satietySlider_data() {
        QTest::addColumn<int>("satiety");
        QTest::addColumn<int>("satietyAfter");
        QTest::addColumn<int>("slider");
        QTest::newRow("0 stays 0") << 0 << 0 << 0;
        QTest::newRow("1 becomes 0") << 1 << 0 << 0;
        QTest::newRow("halfway") << 50 << 49 << 49;
        QTest::newRow("101 shows 100") << 101 << 100 << 100;
        QTest::newRow("after a pot at 100") << 130 << 129 << 100;
    }
    void satietySlider() {
        QFETCH(int, satiety);
        QFETCH(int, satietyAfter);
        QFETCH(int, slider);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        g.state.Satiety = satiety;
        nextVitalsTick(f);
        QCOMPARE(g.state.Satiety, satietyAfter);
        QCOMPARE(testing::value(*g.controls.Slider2), slider);
        nextVitalsTick(f);
        QCOMPARE(g.state.Satiety, std::max(satietyAfter - 1, 0));
    }

    // A thumb moved by hand changes nothing in the game and is put back by the next vitals tick.
    void slidersOnlyShow() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(1500);
        auto& g = f.game();
        qslider(g.controls.Slider1)->setValue(10);
        qslider(g.controls.Slider2)->setValue(80);
        QCOMPARE(int(g.state.Vigor), 99);
        QCOMPARE(g.state.Satiety, 99);
        QCOMPARE(qs(g.state.State), QString("B"));
        f.advance(500);
        QCOMPARE(testing::value(*g.controls.Slider1), 98);
        QCOMPARE(testing::value(*g.controls.Slider2), 98);
    }

    // Neither slider can take the keyboard focus, so with every button disabled by "Играть"
    // the arrow keys reach the pet, also after a click on a slider.
    void slidersNeverTakeFocus() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        QCOMPARE(testing::widgetOf(*g.controls.Slider1)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(testing::widgetOf(*g.controls.Slider2)->focusPolicy(), Qt::NoFocus);
        f.click("B_play");
        QVERIFY(!testing::enabled(f.window().button("B_death")));
        QVERIFY(f.window().focusedControl().empty());
        QWidget* focus = testing::widgetOf(f.window())->focusWidget();
        QVERIFY(focus != testing::widgetOf(*g.controls.Slider1) && focus != testing::widgetOf(*g.controls.Slider2));
        f.press(Qt::Key_Right);
        QCOMPARE(g.state.Step, g.state.Speed);
        QWidget* slider = testing::widgetOf(*g.controls.Slider1);
        QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, slider->rect().center());
        f.press(Qt::Key_Left);
        QCOMPARE(g.state.Step, -g.state.Speed);
    }
};

QTEST_MAIN(VitalsTest)
#include "VitalsTest.moc"
