// Mimzel9's own "Лечить", which also starts a main tick that a falling object has stopped.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::hitInGame;
using testing::isWalkingPicture;

class Mimzel9Test : public QObject {
    Q_OBJECT

private slots:
    // A clock drops onto the pet during a game; "Лечить" then plays the whole course.
    void medicineAfterHit() {
        Fixture f{"Mimzel9"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        hitInGame(f, g.controls.I4);
        QVERIFY(!g.controls.Timer1->enabled());
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));

        f.click("B_med");
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 700);
        QCOMPARE(g.state.State, std::string("M"));
        for (int picture = 1; picture <= 5; ++picture) {
            f.advance(700);
            QCOMPARE(f.petPicture(), "m" + std::to_string(picture) + ".bmp");
        }
        f.advance(700);
        QCOMPARE(g.state.State, std::string("G"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        f.advance(200);
        QVERIFY(isWalkingPicture(f.petPicture()));
    }
};

QTEST_MAIN(Mimzel9Test)
#include "Mimzel9Test.moc"
