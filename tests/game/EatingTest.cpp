// Eating: once a second the Frame count picks the food's and the pet's pictures, the food stands
// against the pet's left edge by the width it had before the tick, and the pot and the dessert end
// at frame 9, the bottle at 10; the count is never reset at the start, so a run takes over
// whatever count it finds, and only the vitals clock's exhaustion, not its hunger, cuts it short.
// Mimzel5 and Mimzel34 show the food on every eating tick; Mimzel34 eats only the pot.
#include <QStringList>
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Scenes.h"
#include "support/Widgets.h"

using testing::bringTo;
using testing::dueOf;
using testing::Fixture;
using testing::isWalkingPicture;
using testing::nextMainTick;
using testing::nextVitalsTick;
using testing::petPicture;
using testing::qs;
using testing::Scene;

namespace {

// "Кормить", then a real click on one of the food window's pictures.
void choose(Fixture& f, const QString& image) {
    f.click("B_food");
    f.clickFood(image.toStdString());
}

QString foodPicture(Fixture& f) { return qs(f.picture("Im_food")); }

} // namespace

class EatingTest : public QObject {
    Q_OBJECT

private slots:
    // Chosen while walking at 4.5 s: frame 1 a second after "Кормить", one frame a second, the
    // end 8 s (pot, dessert) or 9 s (bottle) after frame 1, walking 200 ms after the end.
    void runTiming_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("endFrame");
        QTest::addColumn<QString>("lastPicture");
        QTest::newRow("pot") << "Image1" << 9 << "e1.bmp";
        QTest::newRow("dessert") << "Image2" << 9 << "e1.bmp";
        QTest::newRow("bottle") << "Image3" << 10 << "br2.bmp";
    }
    void runTiming() {
        QFETCH(QString, image);
        QFETCH(int, endFrame);
        QFETCH(QString, lastPicture);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, image);
        f.advance(999);
        QCOMPARE(g.state.Frame, 0);
        f.advance(1); // 5.5 s
        QCOMPARE(g.state.Frame, 1);
        QVERIFY(testing::visible(*g.controls.Im_food));
        const long long endMs = 5500 + 1000LL * (endFrame - 1);
        f.advance(endMs - 1 - f.nowMs());
        QCOMPARE(qs(g.state.State), QString("E"));
        QCOMPARE(g.state.Frame, endFrame - 1);
        f.advance(1);
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(g.state.Frame, 0);
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(dueOf(f, g.controls.Timer1), endMs + 200);
        QVERIFY(!testing::visible(*g.controls.Im_food));
        QCOMPARE(petPicture(f), lastPicture);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
    }

    // The food's and the pet's picture after each frame, up to the end tick.
    void picturesPerFrame_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("image"); // empty: the pot button of the one-food edition
        QTest::addColumn<QStringList>("foods");
        QTest::addColumn<QStringList>("pets");
        const QStringList eating = {"e1", "e2", "e1", "e2", "e1", "e2", "e1", "e1", "e1"};
        const QStringList pot = {"fk_1", "fk_1", "fk_2", "fk_2", "fk_3", "fk_3", "fk_4", "fk_4", "fk_4"};
        // clang-format off
        QTest::newRow("pot") << "Mimzel10" << "Image1" << pot << eating;
        QTest::newRow("dessert") << "Mimzel10" << "Image2"
                                 << QStringList{"fc_1", "fc_1", "fc_2", "fc_2", "fc_3", "fc_3", "fc_4", "fc_4", "fc_4"}
                                 << eating;
        QTest::newRow("bottle")
            << "Mimzel10" << "Image3"
            << QStringList{"fb_1", "fb_1", "fb_2", "fb_2", "fb_3", "fb_3", "fb_4", "fb_4", "fb_4", "fb_4"}
            << QStringList{"e1", "br1", "br2", "br1", "br2", "br1", "br2", "br2", "br2", "br2"};
        QTest::newRow("Mimzel34: its one food, the pot") << "Mimzel34" << "" << pot << eating;
        // clang-format on
    }
    void picturesPerFrame() {
        QFETCH(QString, edition);
        QFETCH(QString, image);
        QFETCH(QStringList, foods);
        QFETCH(QStringList, pets);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        if (image.isEmpty())
            f.click("B_eat");
        else
            choose(f, image);
        QVERIFY(!testing::visible(*g.controls.Im_food));
        for (int frame = 1; frame <= foods.size(); ++frame) {
            nextMainTick(f);
            const bool last = frame == foods.size();
            const QString at = QString("frame %1").arg(frame);
            QVERIFY2(foodPicture(f) == foods[frame - 1] + ".bmp", qPrintable(at + ": food " + foodPicture(f)));
            QVERIFY2(petPicture(f) == pets[frame - 1] + ".bmp", qPrintable(at + ": pet " + petPicture(f)));
            QVERIFY2(testing::visible(*g.controls.Im_food) != last, qPrintable(at));
            QVERIFY2(qs(g.state.State) == (last ? "G" : "E"), qPrintable(at + ": state " + qs(g.state.State)));
        }
    }

    // Where the food image is stretched it keeps its width, so the food's left is always the pet's
    // left minus that width. Mimzel5 and Mimzel34 show the food on every eating tick, also in a
    // run that starts past frame 1 (a meal chosen while the egg cracks); Mimzel34's pot button
    // only sets the state, so its first tick comes on the rhythm in force, and the rest a second
    // apart. Every meal ends in walking 200 ms later.
    void foodBesideThePetOnEveryTick_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("chooseAtMs");
        QTest::addColumn<QString>("food"); // empty: the pot button
        QTest::addColumn<int>("firstFrame");
        QTest::addColumn<int>("lastFrame");
        QTest::addColumn<float>("foodWidth");
        QTest::newRow("Mimzel5: pot while the egg cracks (frame 2 left)")
            << "Mimzel5" << 1200 << "Image1" << 3 << 9 << 720.f;
        QTest::newRow("Mimzel5: bottle while the egg opens (frame 3 left)")
            << "Mimzel5" << 2200 << "Image3" << 4 << 10 << 720.f;
        QTest::newRow("Mimzel5: dessert while walking") << "Mimzel5" << 5000 << "Image2" << 1 << 9 << 720.f;
        QTest::newRow("Mimzel6: pot while walking") << "Mimzel6" << 5000 << "Image1" << 1 << 9 << 720.f;
        QTest::newRow("Mimzel34: pot button while walking") << "Mimzel34" << 4401 << "" << 1 << 9 << 480.f;
    }
    void foodBesideThePetOnEveryTick() {
        QFETCH(QString, edition);
        QFETCH(int, chooseAtMs);
        QFETCH(QString, food);
        QFETCH(int, firstFrame);
        QFETCH(int, lastFrame);
        QFETCH(float, foodWidth);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(chooseAtMs);
        auto& g = f.game();
        const long long due = dueOf(f, g.controls.Timer1);
        if (food.isEmpty())
            f.click("B_eat");
        else
            choose(f, food);
        QCOMPARE(dueOf(f, g.controls.Timer1), food.isEmpty() ? due : f.nowMs() + 1000);
        QCOMPARE(g.state.Frame, firstFrame - 1);
        QVERIFY(!testing::visible(*g.controls.Im_food));
        const float petLeft = g.controls.Image1->left();
        for (int frame = firstFrame; frame < lastFrame; ++frame) {
            nextMainTick(f);
            QCOMPARE(qs(g.state.State), QString("E"));
            QCOMPARE(g.state.Frame, frame);
            QVERIFY(testing::visible(*g.controls.Im_food));
            QCOMPARE(g.controls.Im_food->left(), petLeft - foodWidth);
            QCOMPARE(g.controls.Im_food->width(), foodWidth);
            QCOMPARE(g.controls.Image1->left(), petLeft);
            QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 1000);
        }
        nextMainTick(f);
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(g.state.Frame, 0);
        QVERIFY(!testing::visible(*g.controls.Im_food));
        QCOMPARE(g.controls.Im_food->left(), petLeft - foodWidth);
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), petLeft + float(g.state.Step));
        QVERIFY(isWalkingPicture(f.petPicture()));
    }

    // The food's right edge meets the pet's left edge, by the width the food image had before the
    // tick: 600 for the empty image of the layout at frame 1. It is placed on every tick.
    void foodStandsLeftOfPet() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        const float petLeft = g.controls.Image1->left();
        choose(f, "Image1");
        nextMainTick(f);
        QCOMPARE(g.controls.Im_food->left(), petLeft - 600);
        QCOMPARE(g.controls.Im_food->width(), 480.0f);
        QCOMPARE(g.controls.Im_food->top(), g.controls.Image1->top());
        nextMainTick(f);
        QCOMPARE(g.controls.Im_food->left(), petLeft - 480);
        for (int frame = 3; frame <= 7; ++frame)
            nextMainTick(f);
        g.controls.Im_food->setLeft(0);
        nextMainTick(f); // frame 8 changes no picture
        QCOMPARE(g.controls.Im_food->left(), petLeft - 480);
        g.controls.Im_food->setLeft(0);
        nextMainTick(f); // the end tick
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(g.controls.Im_food->left(), petLeft - 480);
        QCOMPARE(g.controls.Image1->left(), petLeft);
    }

    // The dessert chosen when the count is already running: the run goes on from that count. Past
    // frame 1 the food is not shown, unless an earlier cut-short run left it shown; the run still
    // ends at frame 9.
    void runFromLeftoverFrame_data() {
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<int>("firstFrame");
        QTest::addColumn<QString>("firstPet");
        QTest::addColumn<QString>("firstFood"); // empty: the food image has no picture
        QTest::addColumn<bool>("foodShown");
        // clang-format off
        QTest::newRow("chosen during hatching") << Scene::hatching << 3 << "e1.bmp" << "fc_2.bmp" << false;
        QTest::newRow("chosen after a sleep tick left 1") << Scene::sleeping << 2 << "e2.bmp" << "" << false;
        QTest::newRow("chosen after a meal cut at frame 5") << Scene::mealCutShort << 6 << "e2.bmp" << "fk_3.bmp" << true;
        // clang-format on
    }
    void runFromLeftoverFrame() {
        QFETCH(Scene, scene);
        QFETCH(int, firstFrame);
        QFETCH(QString, firstPet);
        QFETCH(QString, firstFood);
        QFETCH(bool, foodShown);
        Fixture f{"Mimzel10"};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        choose(f, "Image2");
        nextMainTick(f);
        QCOMPARE(g.state.Frame, firstFrame);
        QCOMPARE(petPicture(f), firstPet);
        QCOMPARE(foodPicture(f), firstFood);
        QCOMPARE(testing::visible(*g.controls.Im_food), foodShown);
        for (int frame = firstFrame + 1; frame < 9; ++frame) {
            nextMainTick(f);
            QCOMPARE(qs(g.state.State), QString("E"));
            QCOMPARE(testing::visible(*g.controls.Im_food), foodShown);
        }
        nextMainTick(f);
        QCOMPARE(qs(g.state.State), QString("G"));
        QVERIFY(!testing::visible(*g.controls.Im_food));
    }

    // A second food during a run adds its satiety and takes over from the current frame.
    void secondFoodDuringRun_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("afterFrame");
        QTest::addColumn<int>("gain");
        QTest::addColumn<QString>("foodKind");
        QTest::addColumn<QString>("food5");
        QTest::addColumn<QString>("pet5");
        QTest::addColumn<int>("endFrame");
        // clang-format off
        QTest::newRow("pot, then the bottle") << "Image1" << "Image3" << 3 << 0 << "B" << "fb_3.bmp" << "br2.bmp" << 10;
        QTest::newRow("bottle, then the dessert") << "Image3" << "Image2" << 4 << 20 << "C" << "fc_3.bmp" << "e1.bmp" << 9;
        QTest::newRow("pot, then the pot again") << "Image1" << "Image1" << 2 << 30 << "K" << "fk_3.bmp" << "e1.bmp" << 9;
        // clang-format on
    }
    void secondFoodDuringRun() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, afterFrame);
        QFETCH(int, gain);
        QFETCH(QString, foodKind);
        QFETCH(QString, food5);
        QFETCH(QString, pet5);
        QFETCH(int, endFrame);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, first);
        for (int frame = 1; frame <= afterFrame; ++frame)
            nextMainTick(f);
        const int satiety = g.state.Satiety;
        choose(f, second);
        QCOMPARE(g.state.Satiety, satiety + gain);
        QCOMPARE(qs(g.state.FoodKind), foodKind);
        QCOMPARE(g.state.Frame, afterFrame);
        for (int frame = afterFrame + 1; frame <= 5; ++frame)
            nextMainTick(f);
        QCOMPARE(foodPicture(f), food5);
        QCOMPARE(petPicture(f), pet5);
        for (int frame = 6; frame < endFrame; ++frame)
            nextMainTick(f);
        QCOMPARE(qs(g.state.State), QString("E"));
        nextMainTick(f);
        QCOMPARE(qs(g.state.State), QString("G"));
    }

    // The pot chosen once the bottle's frame 9 has passed: no frame of the pot comes again, and
    // the run goes on showing nothing new until exhaustion puts the pet to sleep, whose first
    // tick puts the count back to 0.
    void potAfterBottlesNinthFrame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, "Image3");
        for (int frame = 1; frame <= 9; ++frame)
            nextMainTick(f);
        QCOMPARE(g.state.Frame, 9);
        choose(f, "Image1");
        const float foodLeft = g.controls.Im_food->left();
        for (int frame = 10; frame <= 21; ++frame) {
            nextMainTick(f);
            QCOMPARE(g.state.Frame, frame);
            QCOMPARE(qs(g.state.State), QString("E"));
            QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        }
        QCOMPARE(foodPicture(f), QString("fb_4.bmp"));
        QCOMPARE(petPicture(f), QString("br2.bmp"));
        QVERIFY(testing::visible(*g.controls.Im_food));
        QCOMPARE(g.controls.Im_food->left(), foodLeft);

        g.state.Vigor = 1;
        nextVitalsTick(f);
        QCOMPARE(qs(g.state.State), QString("S"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 500);
        nextMainTick(f);
        QCOMPARE(g.state.Frame, 0);
        QCOMPARE(petPicture(f), QString("br2.bmp"));
        nextMainTick(f);
        QCOMPARE(petPicture(f), QString("ss1.bmp"));
    }

    // Any other food code: the tick keeps its interval, count and placing, and nothing else.
    void unknownFoodKind_data() {
        QTest::addColumn<QString>("foodKind");
        QTest::newRow("X") << "X";
        QTest::newRow("none chosen") << "";
        QTest::newRow("lower-case k") << "k";
    }
    void unknownFoodKind() {
        QFETCH(QString, foodKind);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        const float petLeft = g.controls.Image1->left();
        const std::string walking = f.petPicture();
        choose(f, "Image1");
        g.state.FoodKind = foodKind.toStdString();
        for (int frame = 1; frame <= 12; ++frame) {
            nextMainTick(f);
            QCOMPARE(g.state.Frame, frame);
            QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 1000);
            QCOMPARE(g.controls.Im_food->left(), petLeft - 600);
        }
        QCOMPARE(qs(g.state.State), QString("E"));
        QVERIFY(!testing::visible(*g.controls.Im_food));
        QCOMPARE(foodPicture(f), QString());
        QCOMPARE(f.petPicture(), walking);
    }

    // Vigour running out cuts the meal at frame 4: asleep, or begging when satiety falls below
    // 30 in the same vitals tick. The food stays where it was, the count where it stopped.
    void exhaustionInterruptsMeal_data() {
        QTest::addColumn<int>("satiety");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("nextPicture");
        // clang-format off
        QTest::newRow("fed: sleeps") << 100 << "S" << "e2.bmp";
        QTest::newRow("satiety 31: sleeps") << 31 << "S" << "e2.bmp";
        QTest::newRow("satiety 30: begs") << 30 << "W" << "W1.bmp";
        // clang-format on
    }
    void exhaustionInterruptsMeal() {
        QFETCH(int, satiety);
        QFETCH(QString, state);
        QFETCH(QString, nextPicture);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, "Image1");
        for (int frame = 1; frame <= 4; ++frame)
            nextMainTick(f);
        const float foodLeft = g.controls.Im_food->left();
        g.state.Satiety = satiety;
        g.state.Vigor = 1;
        nextVitalsTick(f);
        QCOMPARE(qs(g.state.State), state);
        QCOMPARE(g.controls.Timer1->intervalMs(), 500);
        QCOMPARE(g.state.Frame, 4);
        nextMainTick(f);
        QCOMPARE(petPicture(f), nextPicture);
        QVERIFY(testing::visible(*g.controls.Im_food));
        QCOMPARE(foodPicture(f), QString("fk_2.bmp"));
        QCOMPARE(g.controls.Im_food->left(), foodLeft);
    }

    // A hungry pet drinking the bottle finishes it, even at satiety 0, and begs at the next
    // vitals tick after the end.
    void hungerNeverInterruptsMeal() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, "Image3");
        g.state.Satiety = 5;
        for (int frame = 1; frame < 10; ++frame) {
            nextMainTick(f);
            QCOMPARE(qs(g.state.State), QString("E"));
        }
        QCOMPARE(g.state.Satiety, 0);
        nextMainTick(f);
        QCOMPARE(qs(g.state.State), QString("G"));
        nextVitalsTick(f);
        QCOMPARE(qs(g.state.State), QString("W"));
    }
};

QTEST_MAIN(EatingTest)
#include "EatingTest.moc"
