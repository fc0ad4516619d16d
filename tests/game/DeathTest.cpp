// Death and revival: "Умереть" only sets "D", whose ticks show d1 at the rhythm the pet had,
// standing where it died; a click on the pet in any state shows d2, sets "G" with a running
// 200 ms main tick and keeps every counter, in the editions that revive it.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Scenes.h"

using testing::bringTo;
using testing::dueOf;
using testing::Fixture;
using testing::isWalkingPicture;
using testing::nameOf;
using testing::qs;
using testing::Scene;

class DeathTest : public QObject {
    Q_OBJECT

private slots:
    // Dead while walking: d1 from the next tick, loaded again every 200 ms, and no step more. The
    // oldest editions die the same way.
    void dyingWhileWalking_data() {
        QTest::addColumn<QString>("edition");
        for (const char* edition : {"Mimzel10", "Mimzel34", "Mimzel2"})
            QTest::newRow(edition) << edition;
    }
    void dyingWhileWalking() {
        QFETCH(QString, edition);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        const float left = g.controls.Image1->left();
        const std::string walking = f.petPicture();
        f.click("B_death");
        QCOMPARE(qs(g.state.State), QString("D"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(dueOf(f, g.controls.Timer1), 4600LL); // the countdown under way goes on
        QCOMPARE(f.petPicture(), walking);
        f.advance(100);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        g.controls.Image1->setPicture(tk::loadPicture(g.state.BasePath + "L2.bmp"));
        f.advance(199);
        QCOMPARE(f.petPicture(), std::string("L2.bmp"));
        f.advance(1);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        f.advance(3000);
        QCOMPARE(g.controls.Image1->left(), left);
        QCOMPARE(qs(g.state.State), QString("D"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
    }

    // A real click on the pet, whatever it was doing.
    void clickOnPet_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<Scene>("scene");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        // clang-format off
        QTest::newRow("asleep") << "Mimzel10" << Scene::sleeping << "S" << "ss1.bmp";
        QTest::newRow("eating at frame 3") << "Mimzel10" << Scene::eating << "E" << "e1.bmp";
        QTest::newRow("taking medicine") << "Mimzel10" << Scene::medicine << "M" << "m2.bmp";
        QTest::newRow("begging") << "Mimzel10" << Scene::begging << "W" << "W2.bmp";
        QTest::newRow("dead") << "Mimzel10" << Scene::dead << "D" << "d1.bmp";
        QTest::newRow("Mimzel34: dead") << "Mimzel34" << Scene::dead << "D" << "d1.bmp";
        // clang-format on
    }
    void clickOnPet() {
        QFETCH(QString, edition);
        QFETCH(Scene, scene);
        QFETCH(QString, state);
        QFETCH(QString, picture);
        Fixture f{edition.toStdString()};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        QCOMPARE(qs(g.state.State), state);
        QCOMPARE(qs(f.petPicture()), picture);
        const int frame = g.state.Frame, medFrame = g.state.MedFrame, pleaFrame = g.state.PleaFrame,
                  walkFrame = g.state.WalkFrame;

        f.click("Image1");
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QCOMPARE(qs(g.state.State), QString("G"));
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 200);
        QCOMPARE(g.state.Frame, frame);
        QCOMPARE(g.state.MedFrame, medFrame);
        QCOMPARE(int(g.state.PleaFrame), pleaFrame);
        QCOMPARE(g.state.WalkFrame, walkFrame);

        const float left = g.controls.Image1->left();
        f.advance(199);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        f.advance(1);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.controls.Image1->left(), left + static_cast<float>(g.state.Step));
    }

    // Where the pet cannot be revived a click on it changes nothing: not the state, the picture
    // or the main tick's countdown, and a dead pet stays dead.
    void clickOnPetWithoutRevival_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<Scene>("scene");
        QTest::newRow("Mimzel6: walking") << "Mimzel6" << Scene::walking;
        QTest::newRow("Mimzel6: asleep") << "Mimzel6" << Scene::sleeping;
        QTest::newRow("Mimzel5: asleep") << "Mimzel5" << Scene::sleeping;
        QTest::newRow("Mimzel5: eating") << "Mimzel5" << Scene::eating;
        QTest::newRow("Mimzel2: dead") << "Mimzel2" << Scene::dead;
    }
    void clickOnPetWithoutRevival() {
        QFETCH(QString, edition);
        QFETCH(Scene, scene);
        Fixture f{edition.toStdString()};
        QVERIFY(bringTo(f, scene));
        f.advance(100);
        auto& g = f.game();
        const std::string state = g.state.State;
        const std::string picture = f.petPicture();
        const long long due = dueOf(f, g.controls.Timer1);
        f.click("Image1");
        QCOMPARE(g.state.State, state);
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(dueOf(f, g.controls.Timer1), due);
        if (scene != Scene::dead)
            return;
        const float left = g.controls.Image1->left();
        f.advance(60000);
        QCOMPARE(g.state.State, std::string("D"));
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.controls.Image1->left(), left);
    }

    // The click starts a stopped main tick again; the falling objects of a game stay where the
    // hit stopped them.
    void clickRestartsStoppedMainTick_data() {
        QTest::addColumn<Scene>("scene");
        for (Scene scene : {Scene::mainTickStopped, Scene::knockedOut})
            QTest::newRow(nameOf(scene)) << scene;
    }
    void clickRestartsStoppedMainTick() {
        QFETCH(Scene, scene);
        Fixture f{"Mimzel10"};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        const float fallen[] = {g.controls.I4->top(), g.controls.I5->top(), g.controls.I6->top()};
        const float left = g.controls.Image1->left();
        f.advance(1000);
        QCOMPARE(g.controls.Image1->left(), left);

        f.click("Image1");
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 200);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
        QCOMPARE(g.controls.Image1->left(), left + static_cast<float>(g.state.Step));
        f.advance(1000);
        QCOMPARE(qs(g.state.State), QString("G"));
        QCOMPARE(g.controls.I4->top(), fallen[0]);
        QCOMPARE(g.controls.I5->top(), fallen[1]);
        QCOMPARE(g.controls.I6->top(), fallen[2]);
    }
};

QTEST_MAIN(DeathTest)
#include "DeathTest.moc"
