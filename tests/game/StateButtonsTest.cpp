// The buttons of the oldest editions, Mimzel34 and Mimzel2: each sets its state and nothing else.
// No interval changes and no countdown restarts, so the new state's first tick comes at the
// rhythm in force; the pictures, the food beside the pet and the frame count stay as they were.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::dueOf;
using testing::Fixture;
using testing::isWalkingPicture;
using testing::qs;

namespace {

// Just after the first step, at 4.4 s.
constexpr int kJustAfterFirstStepMs = 4401;

} // namespace

class StateButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void buttonOnlySetsState_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("before"); // empty: walking; else the button pressed first
        QTest::addColumn<int>("waitMs");     // after it, before the button under test
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");
        const auto row = [](const char* name, const char* edition, const char* before, int waitMs, const char* button,
                            const char* state) {
            QTest::newRow(name) << edition << before << waitMs << button << state;
        };
        row("Mimzel2: sleep while walking keeps 200 ms", "Mimzel2", "", 100, "B_Sleep", "S");
        row("Mimzel2: die while walking", "Mimzel2", "", 100, "B_death", "D");
        row("Mimzel2: walk while asleep", "Mimzel2", "B_Sleep", 399, "B_Go", "G");
        row("Mimzel2: die while asleep", "Mimzel2", "B_Sleep", 399, "B_death", "D");
        row("Mimzel34: sleep while walking keeps 200 ms", "Mimzel34", "", 100, "B_Sleep", "S");
        row("Mimzel34: die while walking", "Mimzel34", "", 100, "B_death", "D");
        row("Mimzel34: pot while walking", "Mimzel34", "", 100, "B_eat", "E");
        // Frame 2 of the meal at 5.6 s, and 100 ms on.
        row("Mimzel34: walk during a meal keeps 1000 ms", "Mimzel34", "B_eat", 2399, "B_Go", "G");
        row("Mimzel34: sleep during a meal", "Mimzel34", "B_eat", 2399, "B_Sleep", "S");
        row("Mimzel34: die during a meal", "Mimzel34", "B_eat", 2399, "B_death", "D");
    }
    void buttonOnlySetsState() {
        QFETCH(QString, edition);
        QFETCH(QString, before);
        QFETCH(int, waitMs);
        QFETCH(QString, button);
        QFETCH(QString, state);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        if (!before.isEmpty())
            f.click(before.toStdString());
        f.advance(waitMs);
        auto& g = f.game();
        const int interval = g.controls.Timer1->intervalMs();
        const long long due = dueOf(f, g.controls.Timer1);
        const std::string pet = f.petPicture();
        const std::string food = f.picture("Im_food");
        const bool foodShown = testing::visible(*g.controls.Im_food);
        const int frame = g.state.Frame;
        f.click(button.toStdString());
        QCOMPARE(qs(g.state.State), state);
        QCOMPARE(g.controls.Timer1->intervalMs(), interval);
        QCOMPARE(dueOf(f, g.controls.Timer1), due);
        QCOMPARE(f.petPicture(), pet);
        QCOMPARE(f.picture("Im_food"), food);
        QCOMPARE(testing::visible(*g.controls.Im_food), foodShown);
        QCOMPARE(g.state.Frame, frame);
    }

    // Mimzel34: sleep pressed at frame 3 of a meal stops it with the food still beside the pet;
    // the first sleep tick only puts the count back, the pictures of sleep follow.
    void sleepDuringMealLeavesTheFood() {
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        auto& g = f.game();
        const float petLeft = g.controls.Image1->left();
        f.click("B_eat");
        f.advance(6700 - kJustAfterFirstStepMs);
        QCOMPARE(g.state.Frame, 3);
        f.click("B_Sleep");
        f.advance(900);
        QCOMPARE(g.state.Frame, 0);
        QCOMPARE(f.petPicture(), std::string("e1.bmp"));
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(60000);
        QCOMPARE(g.state.State, std::string("S"));
        QVERIFY(testing::visible(*g.controls.Im_food));
        QCOMPARE(f.picture("Im_food"), std::string("fk_2.bmp"));
        QCOMPARE(g.controls.Im_food->left(), petLeft - 480);
    }

    // Mimzel2: "Умереть" then "Ходить": the pet walks on from where it died, on the rhythm it had.
    void dieThenWalkOn() {
        Fixture f{"Mimzel2"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        auto& g = f.game();
        const float left = g.controls.Image1->left();
        f.click("B_death");
        f.advance(1299);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.controls.Image1->left(), left);
        f.click("B_Go");
        f.advance(100);
        QCOMPARE(f.petPicture(), std::string("L2.bmp"));
        QCOMPARE(g.controls.Image1->left(), left - 100);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.controls.Image1->left(), left - 200);
    }
};

QTEST_MAIN(StateButtonsTest)
#include "StateButtonsTest.moc"
