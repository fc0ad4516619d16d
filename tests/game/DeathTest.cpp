// Death and revival: "Умереть" only sets "D", whose ticks show d1 at the rhythm the pet had,
// standing where it died; a click on the pet in any state shows d2, sets "G" with a running
// 200 ms main tick and keeps every counter.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::dueOf;
using testing::isWalkingPicture;
using testing::mainTickStoppedRows;
using testing::qs;
using testing::walkThenStopMainTick;

class DeathTest : public QObject {
    Q_OBJECT

private slots:
    // Dead while walking: d1 from the next tick, loaded again every 200 ms, and no step more.
    void dyingWhileWalking() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        const float left = g.Image1->left();
        const std::string walking = f.petPicture();
        f.click("B_death");
        QCOMPARE(qs(g.State), QString("D"));
        QCOMPARE(g.Timer1->intervalMs(), 200);
        QCOMPARE(dueOf(f, g.Timer1), 4600LL); // the countdown under way goes on
        QCOMPARE(f.petPicture(), walking);
        f.advance(100);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        g.Image1->setPicture(tk::loadPicture(g.BasePath + "L2.bmp"));
        f.advance(199);
        QCOMPARE(f.petPicture(), std::string("L2.bmp"));
        f.advance(1);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        f.advance(3000);
        QCOMPARE(g.Image1->left(), left);
        QCOMPARE(qs(g.State), QString("D"));
        QCOMPARE(g.Timer1->intervalMs(), 200);
    }

    // A real click on the pet, whatever it was doing.
    void clickOnPet_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        QTest::newRow("asleep") << "S" << "ss1.bmp";
        QTest::newRow("eating at frame 3") << "E" << "e1.bmp";
        QTest::newRow("taking medicine") << "M" << "m2.bmp";
        QTest::newRow("begging") << "W" << "W2.bmp";
        QTest::newRow("dead") << "D" << "d1.bmp";
    }
    void clickOnPet() {
        QFETCH(QString, state);
        QFETCH(QString, picture);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        if (state == "S") {
            f.click("B_Sleep");
            f.advance(1000);
        } else if (state == "E") {
            f.click("B_food");
            f.clickFood("Image1");
            f.advance(3000);
        } else if (state == "M") {
            f.click("B_med");
            f.advance(1400);
        } else if (state == "W") {
            g.Satiety = 25;
            f.advance(900); // begs from the vitals tick at 5 s, three plea ticks by 5.4 s
        } else {
            f.click("B_death");
            f.advance(400);
        }
        QCOMPARE(qs(g.State), state);
        QCOMPARE(qs(f.petPicture()), picture);
        const int frame = g.Frame, medFrame = g.MedFrame, pleaFrame = g.PleaFrame, walkFrame = g.WalkFrame;

        f.click("Image1");
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QCOMPARE(qs(g.State), QString("G"));
        QVERIFY(g.Timer1->enabled());
        QCOMPARE(g.Timer1->intervalMs(), 200);
        QCOMPARE(dueOf(f, g.Timer1), f.nowMs() + 200);
        QCOMPARE(g.Frame, frame);
        QCOMPARE(g.MedFrame, medFrame);
        QCOMPARE(int(g.PleaFrame), pleaFrame);
        QCOMPARE(g.WalkFrame, walkFrame);

        const float left = g.Image1->left();
        f.advance(199);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        f.advance(1);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.Image1->left(), left + static_cast<float>(g.Step));
    }

    // The click starts a stopped main tick again; the falling objects of a game stay where the
    // hit stopped them.
    void clickRestartsStoppedMainTick_data() { mainTickStoppedRows(); }
    void clickRestartsStoppedMainTick() {
        QFETCH(bool, inGame);
        Fixture f{"Mimzel10"};
        QVERIFY(walkThenStopMainTick(f, inGame));
        auto& g = f.game();
        const float fallen[] = {g.I4->top(), g.I5->top(), g.I6->top()};
        const float left = g.Image1->left();
        f.advance(1000);
        QCOMPARE(g.Image1->left(), left);

        f.click("Image1");
        QVERIFY(g.Timer1->enabled());
        QCOMPARE(dueOf(f, g.Timer1), f.nowMs() + 200);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.Image1->left(), left + static_cast<float>(g.Step));
        f.advance(1000);
        QCOMPARE(qs(g.State), QString("G"));
        QCOMPARE(g.I4->top(), fallen[0]);
        QCOMPARE(g.I5->top(), fallen[1]);
        QCOMPARE(g.I6->top(), fallen[2]);
    }
};

QTEST_MAIN(DeathTest)
#include "DeathTest.moc"
