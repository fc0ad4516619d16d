// Mimzel9 is Mimzel10 without vigour and satiety: nothing makes the pet sleep, wake or beg by
// itself, the food window opens below the main window and its choices change no number, and
// "Лечить" also starts a main tick that a falling object has stopped.
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "game/Form2.h"
#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::hitInGame;
using testing::isWalkingPicture;

class Mimzel9Test : public QObject {
    Q_OBJECT

private slots:
    void layoutWithoutVitals_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("present");
        QTest::newRow("no vigour slider") << "Slider1" << false;
        QTest::newRow("no satiety slider") << "Slider2" << false;
        QTest::newRow("no vigour caption") << "Label2" << false;
        QTest::newRow("no satiety caption") << "Label1" << false;
        QTest::newRow("no vitals clock") << "Timer5" << false;
        QTest::newRow("game timer kept") << "Timer4" << true;
        QTest::newRow("medicine kept") << "B_med" << true;
        QTest::newRow("robot pictures' list kept") << "ImageList1" << true;
        QTest::newRow("target kept") << "I6" << true;
        QTest::newRow("third lives icon kept") << "Image6" << true;
    }
    void layoutWithoutVitals() {
        QFETCH(QString, control);
        QFETCH(bool, present);
        Fixture f{"Mimzel9"};
        f.start();
        const auto& controls = f.window().layout().controls;
        const bool found = std::any_of(controls.begin(), controls.end(),
                                       [&](const tk::ControlRow& c) { return c.name == control.toStdString(); });
        QCOMPARE(found, present);
        QCOMPARE(f.window().widget()->findChild<QWidget*>(control) != nullptr,
                 present && control != "Timer4" && control != "ImageList1");
        QCOMPARE(f.window().widget()->size(), QSize(8205 / 15, 6825 / 15));
    }

    // Left alone for five minutes the pet walks on every tick: no sleep, no plea.
    void aloneWalksForEver() {
        Fixture f{"Mimzel9"};
        f.start();
        f.advance(4400);
        for (int second = 0; second < 300; ++second) {
            f.advance(1000);
            QCOMPARE(f.game().State, std::string("G"));
            QVERIFY2(isWalkingPicture(f.petPicture()), f.petPicture().c_str());
            QCOMPARE(f.game().Timer1->intervalMs(), 200);
        }
        QVERIFY(!f.host.ended());
    }

    void sleepNeverEnds() {
        Fixture f{"Mimzel9"};
        f.start();
        f.advance(6000);
        const std::int16_t vigor = f.game().Vigor;
        f.click("B_Sleep");
        QCOMPARE(f.picture("Im_sun"), std::string("moon02.ico"));
        f.advance(1000);
        std::string last = f.petPicture();
        QVERIFY(last == "ss1.bmp" || last == "ss2.bmp");
        for (int tick = 0; tick < 240; ++tick) {
            f.advance(1000);
            QCOMPARE(f.game().State, std::string("S"));
            const std::string shown = f.petPicture();
            QCOMPARE(shown, std::string(last == "ss1.bmp" ? "ss2.bmp" : "ss1.bmp"));
            last = shown;
        }
        QCOMPARE(f.game().Vigor, vigor);
        QCOMPARE(f.game().Timer1->intervalMs(), 1000);
    }

    void foodWindowBelow() {
        Fixture f{"Mimzel9"};
        f.start();
        f.advance(5000);
        f.click("B_food");
        tk::Window& food = f.game().foodWindow()->window();
        QVERIFY(food.visible());
        QCOMPARE(food.top(), f.window().top() + f.window().height());
        // Left where the window system puts a food window that nothing places.
        tk::Window unplaced(f.host, game::foodWindowLayout());
        unplaced.show();
        QCOMPARE(food.left(), unplaced.left());
        QVERIFY(food.left() != f.window().left() + f.window().width());
    }

    void choiceChangesNoNumber_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("foodKind");
        QTest::addColumn<QString>("petAtFirstMealTick");
        QTest::newRow("pot") << "Image1" << "K" << "e1.bmp";
        QTest::newRow("dessert") << "Image2" << "C" << "e1.bmp";
        QTest::newRow("bottle") << "Image3" << "B" << "e1.bmp";
    }
    void choiceChangesNoNumber() {
        QFETCH(QString, image);
        QFETCH(QString, foodKind);
        QFETCH(QString, petAtFirstMealTick);
        Fixture f{"Mimzel9"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        g.Satiety = 50;
        g.Vigor = 40;
        f.click("B_food");
        const int frame = g.Frame;
        const int step = g.Step;
        const int interval = g.Timer1->intervalMs();
        f.clickFood(image.toStdString());
        QCOMPARE(g.State, std::string("E"));
        QCOMPARE(g.FoodKind, foodKind.toStdString());
        QVERIFY(!g.foodWindow()->window().visible());
        QCOMPARE(g.Satiety, 50);
        QCOMPARE(int(g.Vigor), 40);
        QCOMPARE(g.Frame, frame);
        QCOMPARE(g.Step, step);
        QCOMPARE(g.Timer1->intervalMs(), interval);
        f.advance(1000);
        QCOMPARE(QString::fromStdString(f.petPicture()), petAtFirstMealTick);
        QCOMPARE(g.Satiety, 50);
    }

    // A clock drops onto the pet during a game; "Лечить" then plays the whole course.
    void medicineAfterHit() {
        Fixture f{"Mimzel9"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        hitInGame(f, g.I4);
        QVERIFY(!g.Timer1->enabled());
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));

        f.click("B_med");
        QVERIFY(g.Timer1->enabled());
        QCOMPARE(g.Timer1->intervalMs(), 700);
        QCOMPARE(g.State, std::string("M"));
        for (int picture = 1; picture <= 5; ++picture) {
            f.advance(700);
            QCOMPARE(f.petPicture(), "m" + std::to_string(picture) + ".bmp");
        }
        f.advance(700);
        QCOMPARE(g.State, std::string("G"));
        QCOMPARE(g.Timer1->intervalMs(), 200);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
    }
};

QTEST_MAIN(Mimzel9Test)
#include "Mimzel9Test.moc"
