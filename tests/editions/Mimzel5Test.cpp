// Mimzel5: a small window with four buttons and nothing but hatching, walking, sleeping and
// eating; the stretched pet turns at 1575 and at 5760 - 1095, the food stands beside it on every
// eating tick, the food window stays where the window system put it, and sleep never ends.
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "game/Form2.h"
#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::isWalkingPicture;
using testing::nextMainTick;
using testing::qs;
using testing::stepFrom;
using testing::stretchedPetTurnRows;
using testing::twipsOf;

namespace {

// From a fresh start to one of the scenes a test begins in.
void playTo(Fixture& f, const QString& scene) {
    f.start();
    if (scene == "hatching") {
        f.advance(1200); // "b2.bmp", Frame 2
    } else if (scene == "sleeping") {
        f.advance(5000);
        f.click("B_Sleep");
        f.advance(1000); // "ss1.bmp", Frame 1
    } else if (scene == "eating") {
        f.advance(5000);
        f.click("B_food");
        f.clickFood("Image1");
        f.advance(3000); // frame 3: "fk_2.bmp" beside "e1.bmp"
    } else {
        QFAIL("no such scene");
    }
}

} // namespace

class Mimzel5Test : public QObject {
    Q_OBJECT

private slots:
    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Ходить") << "B_go" << "Ходить" << QRect(2400, 2280, 975, 375) << true << "";
        QTest::newRow("Выход") << "Command1" << "Выход" << QRect(6000, 2280, 975, 375) << true << "";
        QTest::newRow("Спать") << "B_Sleep" << "Спать" << QRect(1320, 2280, 975, 375) << true << "";
        QTest::newRow("Кормить") << "B_food" << "Кормить" << QRect(240, 2280, 975, 375) << true << "";
        QTest::newRow("food, hidden") << "Im_food" << "" << QRect(2880, 1080, 720, 720) << false << "";
        QTest::newRow("left tree") << "Image3" << "" << QRect(240, 360, 1335, 1470) << true << "fir.ico";
        QTest::newRow("right tree") << "Image2" << "" << QRect(5760, 360, 1215, 1470) << true << "fir.ico";
        QTest::newRow("the egg, stretched") << "Image1" << "" << QRect(3720, 840, 1095, 990) << true << "egg.bmp";
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(bool, visible);
        QFETCH(QString, picture);
        Fixture f{"Mimzel5"};
        f.start();
        const QWidget* w = f.window().widget()->findChild<QWidget*>(control);
        QVERIFY(w);
        QCOMPARE(twipsOf(w), place);
        QCOMPARE(w->isVisible(), visible);
        if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            QCOMPARE(button->text(), caption);
        } else {
            const tk::Image& image = f.window().image(control.toStdString());
            QCOMPARE(qs(f.picture(control.toStdString())), picture);
            QVERIFY(image.stretch());
        }
    }

    void windowHasNothingElse() {
        Fixture f{"Mimzel5"};
        f.start();
        QWidget* w = f.window().widget();
        QCOMPARE(w->windowTitle(), QString("Mimzel"));
        QCOMPARE(w->geometry().size() * 15, QSize(7215, 3120));
        QCOMPARE(w->findChildren<QPushButton*>().size(), 4);
        auto& g = f.game();
        // No sky, no robot, no falling objects, no vitals, and only the main tick.
        for (tk::Image* image : {g.Im_sun, g.Im_robot, g.I4, g.I5, g.I6, g.Image4, g.Image5, g.Image6})
            QVERIFY(!image);
        for (tk::Timer* timer : {g.Timer2, g.Timer3, g.Timer4, g.Timer5})
            QVERIFY(!timer);
        QVERIFY(!g.Slider1 && !g.Slider2 && !g.ImageList1);
        for (const char* button : {"B_death", "B_robot", "B_play", "B_med"})
            QVERIFY(!f.window().findButton(button));
    }

    // Food chosen past frame 1 (here while the egg cracks) is shown from the first eating tick on,
    // its right edge at the pet's left edge, since the stretched food keeps 720 twips.
    void foodShownOnEveryEatingTick_data() {
        QTest::addColumn<int>("chooseAtMs");
        QTest::addColumn<QString>("food");
        QTest::addColumn<int>("firstFrame");
        QTest::addColumn<int>("lastFrame");
        QTest::newRow("pot while the egg cracks (frame 2 left)") << 1200 << "Image1" << 3 << 9;
        QTest::newRow("bottle while the egg opens (frame 3 left)") << 2200 << "Image3" << 4 << 10;
        QTest::newRow("dessert while walking") << 5000 << "Image2" << 1 << 9;
    }
    void foodShownOnEveryEatingTick() {
        QFETCH(int, chooseAtMs);
        QFETCH(QString, food);
        QFETCH(int, firstFrame);
        QFETCH(int, lastFrame);
        Fixture f{"Mimzel5"};
        f.start();
        f.advance(chooseAtMs);
        f.click("B_food");
        f.clickFood(food.toStdString());
        auto& g = f.game();
        const float petLeft = g.Image1->left();
        for (int frame = firstFrame; frame < lastFrame; ++frame) {
            nextMainTick(f);
            QCOMPARE(g.State, std::string("E"));
            QCOMPARE(g.Frame, frame);
            QVERIFY(g.Im_food->visible());
            QCOMPARE(g.Im_food->left(), petLeft - 720);
            QCOMPARE(g.Im_food->width(), 720.f);
        }
        nextMainTick(f);
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(g.Frame, 0);
        QVERIFY(!g.Im_food->visible());
        QCOMPARE(g.Im_food->left(), petLeft - 720);
        QCOMPARE(g.Timer1->intervalMs(), 200);
        // The meal ends in walking: 200 ms later the pet steps left.
        f.advance(200);
        QCOMPARE(g.Image1->left(), petLeft - 100);
        QVERIFY(isWalkingPicture(f.petPicture()));
    }

    // The stretched pet is always 1095 twips wide: it turns at the left tree when
    // 240 + 1335 = 1575 reaches its left edge, at the right one when its left + 1095 reaches 5760.
    void turnsAtTheTrees_data() { stretchedPetTurnRows(); }
    void turnsAtTheTrees() {
        QFETCH(float, left);
        QFETCH(int, step);
        QFETCH(int, stepAfter);
        Fixture f{"Mimzel5"};
        stepFrom(f, left, step);
        auto& g = f.game();
        QCOMPARE(g.Step, stepAfter);
        QCOMPARE(g.Image1->left(), left + float(stepAfter));
        QCOMPARE(g.Image1->width(), 1095.f);
    }

    // Left alone the pet walks between 1520 and 4720: one step past each turning edge.
    void walksBetweenTheTrees() {
        Fixture f{"Mimzel5"};
        f.start();
        f.advance(4400);
        auto& g = f.game();
        float least = g.Image1->left(), most = least;
        for (int tick = 0; tick < 120; ++tick) {
            f.advance(200);
            least = std::min(least, g.Image1->left());
            most = std::max(most, g.Image1->left());
        }
        QCOMPARE(least, 1520.f);
        QCOMPARE(most, 4720.f);
    }

    // The food window has no Load handler: it stands where the window system puts a new window,
    // at its first showing, after a choice and after it was closed by its frame.
    void foodWindowNeverMoved() {
        Fixture f{"Mimzel5"};
        f.start();
        f.advance(5000);
        f.window().setLeft(3000);
        f.window().setTop(1500);
        tk::Window fresh(f.host, game::foodWindowLayout());
        fresh.show();
        const QPoint systemPlace(int(fresh.left()), int(fresh.top()));
        fresh.hide();

        f.click("B_food");
        tk::Window& food = f.game().foodWindow()->window();
        QVERIFY(food.visible());
        QCOMPARE(QPoint(int(food.left()), int(food.top())), systemPlace);
        // Neither beside nor below the main window.
        QVERIFY(food.left() != f.window().left() + f.window().width());
        QVERIFY(food.top() != f.window().top() + f.window().height());

        f.clickFood("Image2");
        QVERIFY(!food.visible());
        f.window().setLeft(1500);
        f.click("B_food");
        QCOMPARE(QPoint(int(food.left()), int(food.top())), systemPlace);

        food.widget()->close();
        QVERIFY(!food.loaded());
        f.click("B_food");
        QVERIFY(food.visible());
        QCOMPARE(QPoint(int(food.left()), int(food.top())), systemPlace);
    }

    // "Ходить" sets "G" and 200 ms and nothing else: no sky to change, the pet's picture, the food
    // and the frame count stay until the walking tick 200 ms later.
    void goOnlyWalks_data() {
        QTest::addColumn<QString>("scene");
        QTest::newRow("while the egg cracks") << "hatching";
        QTest::newRow("while asleep") << "sleeping";
        QTest::newRow("during a meal") << "eating";
    }
    void goOnlyWalks() {
        QFETCH(QString, scene);
        Fixture f{"Mimzel5"};
        playTo(f, scene);
        auto& g = f.game();
        const std::string picture = f.petPicture();
        const std::string food = f.picture("Im_food");
        const bool foodShown = g.Im_food->visible();
        const int frame = g.Frame;
        const float left = g.Image1->left();
        f.click("B_go");
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(g.Timer1->intervalMs(), 200);
        QCOMPARE(f.host.clock().dueMs(*g.Timer1), f.nowMs() + 200);
        QVERIFY(g.Timer1->enabled());
        QCOMPARE(g.Frame, frame);
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(f.picture("Im_food"), food);
        QCOMPARE(g.Im_food->visible(), foodShown);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.Image1->left(), left + float(g.Step));
        QCOMPARE(g.Im_food->visible(), foodShown);
    }

    // "Спать" sets "S" and 1000 ms; nothing wakes the pet, and no moon is shown.
    void sleepNeverEnds() {
        Fixture f{"Mimzel5"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        const float left = g.Image1->left();
        f.click("B_Sleep");
        QCOMPARE(g.State, std::string("S"));
        QCOMPARE(g.Timer1->intervalMs(), 1000);
        f.advance(999);
        QVERIFY(isWalkingPicture(f.petPicture()));
        f.advance(1);
        QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("ss2.bmp"));
        f.advance(10 * 60 * 1000);
        QCOMPARE(g.State, std::string("S"));
        QCOMPARE(g.Timer1->intervalMs(), 1000);
        QCOMPARE(f.petPicture(), std::string("ss2.bmp")); // 602 sleep ticks: an even count
        QCOMPARE(g.Image1->left(), left);
        QVERIFY(!f.host.ended());
    }

    void noArrowKeys() {
        Fixture f{"Mimzel5"};
        f.start();
        f.advance(4400);
        auto& g = f.game();
        // With no button holding the focus the key reaches the window itself.
        if (QWidget* focus = f.window().widget()->focusWidget())
            focus->clearFocus();
        QVERIFY(f.window().focusedControl().empty());
        const float left = g.Image1->left();
        f.press(Qt::Key_Right);
        QCOMPARE(g.Step, -100);
        f.advance(200);
        QCOMPARE(g.Image1->left(), left - 100);
    }

    void clickOnThePetDoesNothing_data() {
        QTest::addColumn<QString>("scene");
        QTest::newRow("asleep") << "sleeping";
        QTest::newRow("eating") << "eating";
    }
    void clickOnThePetDoesNothing() {
        QFETCH(QString, scene);
        Fixture f{"Mimzel5"};
        playTo(f, scene);
        auto& g = f.game();
        const std::string state = g.State;
        const std::string picture = f.petPicture();
        const long long due = f.host.clock().dueMs(*g.Timer1);
        f.click("Image1");
        QCOMPARE(g.State, state);
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(f.host.clock().dueMs(*g.Timer1), due);
    }
};

QTEST_MAIN(Mimzel5Test)
#include "Mimzel5Test.moc"
