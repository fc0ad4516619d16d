// Mimzel2's own sleep: "s1.bmp", read afresh from the asset folder and shown again on every tick
// at the rhythm the pet fell asleep in.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::qs;

namespace {

// Walking starts at 4.2 s and the first step, at 4.4 s, takes the pet to 3620.
constexpr int kJustAfterFirstStepMs = 4401;
constexpr float kPetLeft = 3620;

} // namespace

class Mimzel2Test : public QObject {
    Q_OBJECT

private slots:
    // Asleep after walking, every tick, 200 ms apart, shows "s1.bmp" again.
    void sleepShowsItsPictureOnEveryTick() {
        Fixture f{"Mimzel2"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_Sleep");
        f.advance(199);
        auto& g = f.game();
        QCOMPARE(f.petPicture(), std::string("s1.bmp"));
        for (int tick = 0; tick < 5; ++tick) {
            g.controls.Image1->setPicture(tk::layoutPicture("egg.bmp"));
            f.advance(199);
            QCOMPARE(f.petPicture(), std::string("egg.bmp"));
            f.advance(1);
            QCOMPARE(f.petPicture(), std::string("s1.bmp"));
            QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        }
        QCOMPARE(g.state.State, std::string("S"));
        QCOMPARE(g.controls.Image1->left(), kPetLeft);
    }

    // "s1.bmp" is read from the asset folder on every sleep tick: gone after the first, the next
    // tick ends the program naming it.
    void sleepReadsItsPictureOnEveryTick() {
        testing::AssetCopy assets;
        Fixture f{"Mimzel2", assets.programFolder("Mimzel2")};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_Sleep");
        f.advance(199);
        QCOMPARE(f.petPicture(), std::string("s1.bmp"));
        assets.remove("s1.bmp");
        f.advance(199);
        QVERIFY(!f.run.ended());
        f.advance(1);
        QVERIFY(f.run.ended());
        QVERIFY(f.run.exitStatus() != 0);
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        QVERIFY(qs(f.host.messages.front()).contains("s1.bmp"));
    }
};

QTEST_MAIN(Mimzel2Test)
#include "Mimzel2Test.moc"
