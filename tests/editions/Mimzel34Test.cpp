// Mimzel34: four captionless picture buttons that only set a state; the pot is the one meal, its
// food shown beside the pet on every tick; sleep keeps a second's rhythm from its second tick on;
// the pet dies and comes back with a click; the clock above the window never moves.
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::isWalkingPicture;
using testing::qs;
using testing::twipsOf;

namespace {

// Walking starts at 4.2 s and the first step, at 4.4 s, takes the pet to 3740.
constexpr int kJustAfterFirstStepMs = 4401;
constexpr float kPetLeft = 3740;

} // namespace

class Mimzel34Test : public QObject {
    Q_OBJECT

private slots:
    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Выход") << "Command1" << QRect(5880, 2640, 1095, 375) << true << "";
        QTest::newRow("the clock, above the window") << "I4" << QRect(3480, -600, 480, 480) << true << "clock.ico";
        QTest::newRow("food, hidden") << "Im_food" << QRect(2760, 1560, 480, 480) << false << "";
        QTest::newRow("left tree") << "Image3" << QRect(0, 480, 1335, 1470) << true << "fir.ico";
        QTest::newRow("right tree") << "Image2" << QRect(5880, 600, 1215, 1470) << true << "fir.ico";
        QTest::newRow("the egg") << "Image1" << QRect(3840, 1560, 480, 480) << true << "egg.bmp";
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        QFETCH(bool, visible);
        QFETCH(QString, picture);
        Fixture f{"Mimzel34"};
        f.start();
        const QWidget* w = f.window().widget()->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(twipsOf(w), place);
        QCOMPARE(w->isVisible(), visible);
        if (control != "Command1")
            QCOMPARE(qs(f.picture(control.toStdString())), picture);
    }

    // Square buttons with a picture each and no caption; only "Выход" has words.
    void pictureButtons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("place");
        QTest::newRow("pot") << "B_eat" << QRect(2400, 2520, 615, 615);
        QTest::newRow("pet standing") << "B_Go" << QRect(1680, 2520, 615, 615);
        QTest::newRow("pet on its side by a pillow") << "B_Sleep" << QRect(960, 2520, 615, 615);
        QTest::newRow("pet on its back") << "B_death" << QRect(240, 2520, 615, 615);
    }
    void pictureButtons() {
        QFETCH(QString, control);
        QFETCH(QRect, place);
        Fixture f{"Mimzel34"};
        f.start();
        const auto* button = f.window().widget()->findChild<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(twipsOf(button), place);
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->iconSize(), QSize(32, 32));
        // Each shows a picture of its own.
        const QImage own = button->icon().pixmap(32, 32).toImage();
        for (const char* other : {"B_eat", "B_Go", "B_Sleep", "B_death"}) {
            if (control == other)
                continue;
            const auto* b = f.window().widget()->findChild<QPushButton*>(other);
            QVERIFY2(b->icon().pixmap(32, 32).toImage() != own, other);
        }
    }

    // Placed as Mimzel10 is: the client area 45 twips from the screen's left, 345 from its top.
    void windowPlace() {
        Fixture f{"Mimzel34"};
        f.start();
        QWidget* w = f.window().widget();
        QCOMPARE(w->windowTitle(), QString("Mimzel"));
        QCOMPARE(twipsOf(w), QRect(45, 345, 7215, 3375));
        QCOMPARE(w->findChildren<QPushButton*>().size(), 5);
        auto& g = f.game();
        QVERIFY(!g.Im_sun && !g.Im_robot && !g.I5 && !g.I6 && !g.Timer2 && !g.Timer3 && !g.Timer5);
        QVERIFY(!f.window().findButton("B_food"));
    }

    // The pot button while walking: the walking rhythm brings the first eating tick, then one
    // frame a second; the food stands on every tick at the pet's left - 480; frame 9 walks on.
    void potWhileWalking_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("foodShown");
        QTest::addColumn<float>("foodLeft");
        QTest::addColumn<QString>("food");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("pressed: the step stays until the next tick")
            << 4599 << "E" << 0 << false << 2760.f << "" << "L1.bmp" << 200;
        QTest::newRow("frame 1 at 4.6 s") << 4600 << "E" << 1 << true << 3260.f << "fk_1.bmp" << "e1.bmp" << 1000;
        QTest::newRow("nothing more at 5.599 s") << 5599 << "E" << 1 << true << 3260.f << "fk_1.bmp" << "e1.bmp" << 1000;
        QTest::newRow("frame 2") << 5600 << "E" << 2 << true << 3260.f << "fk_1.bmp" << "e2.bmp" << 1000;
        QTest::newRow("frame 3") << 6600 << "E" << 3 << true << 3260.f << "fk_2.bmp" << "e1.bmp" << 1000;
        QTest::newRow("frame 4") << 7600 << "E" << 4 << true << 3260.f << "fk_2.bmp" << "e2.bmp" << 1000;
        QTest::newRow("frame 5") << 8600 << "E" << 5 << true << 3260.f << "fk_3.bmp" << "e1.bmp" << 1000;
        QTest::newRow("frame 6") << 9600 << "E" << 6 << true << 3260.f << "fk_3.bmp" << "e2.bmp" << 1000;
        QTest::newRow("frame 7") << 10600 << "E" << 7 << true << 3260.f << "fk_4.bmp" << "e1.bmp" << 1000;
        QTest::newRow("frame 8 changes nothing") << 11600 << "E" << 8 << true << 3260.f << "fk_4.bmp" << "e1.bmp" << 1000;
        QTest::newRow("frame 9 ends the meal") << 12600 << "G" << 0 << false << 3260.f << "fk_4.bmp" << "e1.bmp" << 200;
        QTest::newRow("walking again at 12.8 s") << 12800 << "G" << 0 << false << 3260.f << "fk_4.bmp" << "L2.bmp" << 200;
    }
    void potWhileWalking() {
        QFETCH(int, atMs);
        QFETCH(QString, state);
        QFETCH(int, frame);
        QFETCH(bool, foodShown);
        QFETCH(float, foodLeft);
        QFETCH(QString, food);
        QFETCH(QString, pet);
        QFETCH(int, intervalMs);
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        QCOMPARE(f.game().Image1->left(), kPetLeft);
        f.click("B_eat");
        f.advance(atMs - kJustAfterFirstStepMs);
        auto& g = f.game();
        QCOMPARE(qs(g.State), state);
        QCOMPARE(g.Frame, frame);
        QCOMPARE(g.Im_food->visible(), foodShown);
        QCOMPARE(g.Im_food->left(), foodLeft);
        QCOMPARE(g.Im_food->width(), 480.f);
        QCOMPARE(qs(f.picture("Im_food")), food);
        QCOMPARE(qs(f.petPicture()), pet);
        QCOMPARE(g.Timer1->intervalMs(), intervalMs);
        QCOMPARE(g.Image1->left(), state == "G" && pet == "L2.bmp" ? kPetLeft - 100 : kPetLeft);
    }

    // A button sets its state and nothing else: the interval, the countdown under way, the
    // pictures, the food and the frame count stay as they were.
    void buttonsOnlySetState_data() {
        QTest::addColumn<bool>("duringMeal");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");
        QTest::newRow("sleep while walking keeps 200 ms") << false << "B_Sleep" << "S";
        QTest::newRow("die while walking") << false << "B_death" << "D";
        QTest::newRow("pot while walking") << false << "B_eat" << "E";
        QTest::newRow("walk during a meal keeps 1000 ms") << true << "B_Go" << "G";
        QTest::newRow("sleep during a meal") << true << "B_Sleep" << "S";
        QTest::newRow("die during a meal") << true << "B_death" << "D";
    }
    void buttonsOnlySetState() {
        QFETCH(bool, duringMeal);
        QFETCH(QString, button);
        QFETCH(QString, state);
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        if (duringMeal) {
            f.click("B_eat");
            f.advance(2299); // frame 2, at 5.6 s, and 100 ms on
        }
        f.advance(100);
        auto& g = f.game();
        const int interval = g.Timer1->intervalMs();
        const long long due = f.host.clock().dueMs(*g.Timer1);
        const std::string pet = f.petPicture();
        const std::string food = f.picture("Im_food");
        const bool foodShown = g.Im_food->visible();
        const int frame = g.Frame;
        f.click(button.toStdString());
        QCOMPARE(qs(g.State), state);
        QCOMPARE(g.Timer1->intervalMs(), interval);
        QCOMPARE(f.host.clock().dueMs(*g.Timer1), due);
        QCOMPARE(f.petPicture(), pet);
        QCOMPARE(f.picture("Im_food"), food);
        QCOMPARE(g.Im_food->visible(), foodShown);
        QCOMPARE(g.Frame, frame);
        QCOMPARE(g.I4->top(), -600.f);
    }

    // The first sleep tick comes on the walking rhythm and sets a second; so does every one after.
    void sleepRhythm_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("pet");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("pressed: still the walking picture") << 4599 << "L1.bmp" << 200;
        QTest::newRow("first sleep tick 199 ms later") << 4600 << "ss1.bmp" << 1000;
        QTest::newRow("a second passes") << 5599 << "ss1.bmp" << 1000;
        QTest::newRow("second sleep tick") << 5600 << "ss2.bmp" << 1000;
        QTest::newRow("third") << 6600 << "ss1.bmp" << 1000;
        QTest::newRow("still asleep a minute on") << 66600 << "ss1.bmp" << 1000;
    }
    void sleepRhythm() {
        QFETCH(int, atMs);
        QFETCH(QString, pet);
        QFETCH(int, intervalMs);
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_Sleep");
        f.advance(atMs - kJustAfterFirstStepMs);
        auto& g = f.game();
        QCOMPARE(g.State, std::string("S"));
        QCOMPARE(qs(f.petPicture()), pet);
        QCOMPARE(g.Timer1->intervalMs(), intervalMs);
        QCOMPARE(g.Image1->left(), kPetLeft);
    }

    // Sleep pressed at frame 3 of a meal: the food stays beside the pet; the first sleep tick
    // only puts the count back, the pictures of sleep follow.
    void sleepDuringMealLeavesTheFood() {
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_eat");
        f.advance(6700 - kJustAfterFirstStepMs);
        auto& g = f.game();
        QCOMPARE(g.Frame, 3);
        f.click("B_Sleep");
        f.advance(900);
        QCOMPARE(g.Frame, 0);
        QCOMPARE(f.petPicture(), std::string("e1.bmp"));
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(60000);
        QCOMPARE(g.State, std::string("S"));
        QVERIFY(g.Im_food->visible());
        QCOMPARE(f.picture("Im_food"), std::string("fk_2.bmp"));
        QCOMPARE(g.Im_food->left(), kPetLeft - 480);
    }

    // Death as in Mimzel10: "d1.bmp" on the walking rhythm where the pet fell; a click on the pet
    // shows "d2.bmp" and it walks on 200 ms later.
    void deathAndRevival() {
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_death");
        f.advance(199);
        auto& g = f.game();
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        // Shown again on every tick.
        g.Image1->setPicture(tk::layoutPicture("egg.bmp"));
        f.advance(200);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.Image1->left(), kPetLeft);
        f.advance(100);
        f.click("Image1");
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(g.Timer1->intervalMs(), 200);
        f.advance(199);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        f.advance(1);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.Image1->left(), kPetLeft - 100);
    }

    // Nothing the player does moves or shows the clock laid out above the window.
    void clockNeverMoves() {
        Fixture f{"Mimzel34"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        for (const char* button : {"B_eat", "B_Sleep", "B_death", "Image1", "B_Go", "B_eat"}) {
            f.click(button);
            f.advance(3000);
        }
        f.advance(20000);
        const tk::Image& clock = *f.game().I4;
        QCOMPARE(QRectF(clock.left(), clock.top(), clock.width(), clock.height()), QRectF(3480, -600, 480, 480));
        QCOMPARE(f.picture("I4"), std::string("clock.ico"));
        QVERIFY(!f.host.ended());
    }
};

QTEST_MAIN(Mimzel34Test)
#include "Mimzel34Test.moc"
