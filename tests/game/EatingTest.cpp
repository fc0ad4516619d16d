// Eating: once a second the Frame count picks the food's and the pet's pictures, the food stands
// against the pet's left edge by the width it had before the tick, and the pot and the dessert end
// at frame 9, the bottle at 10; the count is never reset at the start, so a run takes over
// whatever count it finds, and only the vitals clock's exhaustion, not its hunger, cuts it short.
#include <QStringList>
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::dueOf;
using testing::isWalkingPicture;
using testing::nextMainTick;
using testing::nextVitalsTick;
using testing::petPicture;
using testing::qs;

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
        QCOMPARE(g.Frame, 0);
        f.advance(1); // 5.5 s
        QCOMPARE(g.Frame, 1);
        QVERIFY(g.Im_food->visible());
        const long long endMs = 5500 + 1000LL * (endFrame - 1);
        f.advance(endMs - 1 - f.nowMs());
        QCOMPARE(qs(g.State), QString("E"));
        QCOMPARE(g.Frame, endFrame - 1);
        f.advance(1);
        QCOMPARE(qs(g.State), QString("G"));
        QCOMPARE(g.Frame, 0);
        QCOMPARE(g.Timer1->intervalMs(), 200);
        QCOMPARE(dueOf(f, g.Timer1), endMs + 200);
        QVERIFY(!g.Im_food->visible());
        QCOMPARE(petPicture(f), lastPicture);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
    }

    // The food's and the pet's picture after each frame, up to the end tick.
    void picturesPerFrame_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("foods");
        QTest::addColumn<QStringList>("pets");
        const QStringList eating = {"e1", "e2", "e1", "e2", "e1", "e2", "e1", "e1", "e1"};
        QTest::newRow("pot") << "Image1"
                             << QStringList{"fk_1", "fk_1", "fk_2", "fk_2", "fk_3", "fk_3", "fk_4", "fk_4", "fk_4"}
                             << eating;
        QTest::newRow("dessert") << "Image2"
                                 << QStringList{"fc_1", "fc_1", "fc_2", "fc_2", "fc_3", "fc_3", "fc_4", "fc_4", "fc_4"}
                                 << eating;
        QTest::newRow("bottle")
            << "Image3" << QStringList{"fb_1", "fb_1", "fb_2", "fb_2", "fb_3", "fb_3", "fb_4", "fb_4", "fb_4", "fb_4"}
            << QStringList{"e1", "br1", "br2", "br1", "br2", "br1", "br2", "br2", "br2", "br2"};
    }
    void picturesPerFrame() {
        QFETCH(QString, image);
        QFETCH(QStringList, foods);
        QFETCH(QStringList, pets);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, image);
        QVERIFY(!g.Im_food->visible());
        for (int frame = 1; frame <= foods.size(); ++frame) {
            nextMainTick(f);
            const bool last = frame == foods.size();
            const QString at = QString("frame %1").arg(frame);
            QVERIFY2(foodPicture(f) == foods[frame - 1] + ".bmp", qPrintable(at + ": food " + foodPicture(f)));
            QVERIFY2(petPicture(f) == pets[frame - 1] + ".bmp", qPrintable(at + ": pet " + petPicture(f)));
            QVERIFY2(g.Im_food->visible() != last, qPrintable(at));
            QVERIFY2(qs(g.State) == (last ? "G" : "E"), qPrintable(at + ": state " + qs(g.State)));
        }
    }

    // The food's right edge meets the pet's left edge, by the width the food image had before the
    // tick: 600 for the empty image of the layout at frame 1. It is placed on every tick.
    void foodStandsLeftOfPet() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        const float petLeft = g.Image1->left();
        choose(f, "Image1");
        nextMainTick(f);
        QCOMPARE(g.Im_food->left(), petLeft - 600);
        QCOMPARE(g.Im_food->width(), 480.0f);
        QCOMPARE(g.Im_food->top(), g.Image1->top());
        nextMainTick(f);
        QCOMPARE(g.Im_food->left(), petLeft - 480);
        for (int frame = 3; frame <= 7; ++frame)
            nextMainTick(f);
        g.Im_food->setLeft(0);
        nextMainTick(f); // frame 8 changes no picture
        QCOMPARE(g.Im_food->left(), petLeft - 480);
        g.Im_food->setLeft(0);
        nextMainTick(f); // the end tick
        QCOMPARE(qs(g.State), QString("G"));
        QCOMPARE(g.Im_food->left(), petLeft - 480);
        QCOMPARE(g.Image1->left(), petLeft);
    }

    // The dessert chosen when the count is already running: the run goes on from that count. Past
    // frame 1 the food is not shown, unless an earlier cut-short run left it shown; the run still
    // ends at frame 9.
    void runFromLeftoverFrame_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("firstFrame");
        QTest::addColumn<QString>("firstPet");
        QTest::addColumn<QString>("firstFood"); // empty: the food image has no picture
        QTest::addColumn<bool>("foodShown");
        QTest::newRow("chosen during hatching") << "hatching" << 3 << "e1.bmp" << "fc_2.bmp" << false;
        QTest::newRow("chosen after a sleep tick left 1") << "sleep" << 2 << "e2.bmp" << "" << false;
        QTest::newRow("chosen after a meal cut at frame 5") << "meal" << 6 << "e2.bmp" << "fk_3.bmp" << true;
    }
    void runFromLeftoverFrame() {
        QFETCH(QString, before);
        QFETCH(int, firstFrame);
        QFETCH(QString, firstPet);
        QFETCH(QString, firstFood);
        QFETCH(bool, foodShown);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        if (before == "hatching") {
            f.advance(1300); // b2 shown, Frame 2
            QCOMPARE(qs(g.State), QString("B"));
        } else if (before == "sleep") {
            f.advance(4500);
            g.Vigor = 50;
            f.click("B_Sleep");
            f.advance(1000);
            QCOMPARE(f.petPicture(), std::string("ss1.bmp"));
        } else {
            f.advance(4500);
            choose(f, "Image1");
            for (int frame = 1; frame <= 5; ++frame)
                nextMainTick(f);
            const float foodLeft = g.Im_food->left();
            const float petLeft = g.Image1->left();
            f.click("Image1"); // revived: walks off, the pot stays where it stood
            f.advance(1000);
            QCOMPARE(qs(g.State), QString("G"));
            QVERIFY(g.Image1->left() != petLeft);
            QCOMPARE(g.Im_food->left(), foodLeft);
            QVERIFY(g.Im_food->visible());
        }
        choose(f, "Image2");
        nextMainTick(f);
        QCOMPARE(g.Frame, firstFrame);
        QCOMPARE(petPicture(f), firstPet);
        QCOMPARE(foodPicture(f), firstFood);
        QCOMPARE(g.Im_food->visible(), foodShown);
        for (int frame = firstFrame + 1; frame < 9; ++frame) {
            nextMainTick(f);
            QCOMPARE(qs(g.State), QString("E"));
            QCOMPARE(g.Im_food->visible(), foodShown);
        }
        nextMainTick(f);
        QCOMPARE(qs(g.State), QString("G"));
        QVERIFY(!g.Im_food->visible());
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
        QTest::newRow("pot, then the bottle") << "Image1" << "Image3" << 3 << 0 << "B" << "fb_3.bmp" << "br2.bmp" << 10;
        QTest::newRow("bottle, then the dessert") << "Image3" << "Image2" << 4 << 20 << "C" << "fc_3.bmp" << "e1.bmp" << 9;
        QTest::newRow("pot, then the pot again") << "Image1" << "Image1" << 2 << 30 << "K" << "fk_3.bmp" << "e1.bmp" << 9;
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
        const int satiety = g.Satiety;
        choose(f, second);
        QCOMPARE(g.Satiety, satiety + gain);
        QCOMPARE(qs(g.FoodKind), foodKind);
        QCOMPARE(g.Frame, afterFrame);
        for (int frame = afterFrame + 1; frame <= 5; ++frame)
            nextMainTick(f);
        QCOMPARE(foodPicture(f), food5);
        QCOMPARE(petPicture(f), pet5);
        for (int frame = 6; frame < endFrame; ++frame)
            nextMainTick(f);
        QCOMPARE(qs(g.State), QString("E"));
        nextMainTick(f);
        QCOMPARE(qs(g.State), QString("G"));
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
        QCOMPARE(g.Frame, 9);
        choose(f, "Image1");
        const float foodLeft = g.Im_food->left();
        for (int frame = 10; frame <= 21; ++frame) {
            nextMainTick(f);
            QCOMPARE(g.Frame, frame);
            QCOMPARE(qs(g.State), QString("E"));
            QCOMPARE(g.Timer1->intervalMs(), 1000);
        }
        QCOMPARE(foodPicture(f), QString("fb_4.bmp"));
        QCOMPARE(petPicture(f), QString("br2.bmp"));
        QVERIFY(g.Im_food->visible());
        QCOMPARE(g.Im_food->left(), foodLeft);

        g.Vigor = 1;
        nextVitalsTick(f);
        QCOMPARE(qs(g.State), QString("S"));
        QCOMPARE(g.Timer1->intervalMs(), 500);
        nextMainTick(f);
        QCOMPARE(g.Frame, 0);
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
        const float petLeft = g.Image1->left();
        const std::string walking = f.petPicture();
        choose(f, "Image1");
        g.FoodKind = foodKind.toStdString();
        for (int frame = 1; frame <= 12; ++frame) {
            nextMainTick(f);
            QCOMPARE(g.Frame, frame);
            QCOMPARE(dueOf(f, g.Timer1), f.nowMs() + 1000);
            QCOMPARE(g.Im_food->left(), petLeft - 600);
        }
        QCOMPARE(qs(g.State), QString("E"));
        QVERIFY(!g.Im_food->visible());
        QCOMPARE(foodPicture(f), QString());
        QCOMPARE(f.petPicture(), walking);
    }

    // Vigour running out cuts the meal at frame 4: asleep, or begging when satiety falls below
    // 30 in the same vitals tick. The food stays where it was, the count where it stopped.
    void exhaustionInterruptsMeal_data() {
        QTest::addColumn<int>("satiety");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("nextPicture");
        QTest::newRow("fed: sleeps") << 100 << "S" << "e2.bmp";
        QTest::newRow("satiety 31: sleeps") << 31 << "S" << "e2.bmp";
        QTest::newRow("satiety 30: begs") << 30 << "W" << "W1.bmp";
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
        const float foodLeft = g.Im_food->left();
        g.Satiety = satiety;
        g.Vigor = 1;
        nextVitalsTick(f);
        QCOMPARE(qs(g.State), state);
        QCOMPARE(g.Timer1->intervalMs(), 500);
        QCOMPARE(g.Frame, 4);
        nextMainTick(f);
        QCOMPARE(petPicture(f), nextPicture);
        QVERIFY(g.Im_food->visible());
        QCOMPARE(foodPicture(f), QString("fk_2.bmp"));
        QCOMPARE(g.Im_food->left(), foodLeft);
    }

    // A hungry pet drinking the bottle finishes it, even at satiety 0, and begs at the next
    // vitals tick after the end.
    void hungerNeverInterruptsMeal() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        choose(f, "Image3");
        g.Satiety = 5;
        for (int frame = 1; frame < 10; ++frame) {
            nextMainTick(f);
            QCOMPARE(qs(g.State), QString("E"));
        }
        QCOMPARE(g.Satiety, 0);
        nextMainTick(f);
        QCOMPARE(qs(g.State), QString("G"));
        nextVitalsTick(f);
        QCOMPARE(qs(g.State), QString("W"));
    }
};

QTEST_MAIN(EatingTest)
#include "EatingTest.moc"
