// Mimzel34's own quirk: the clock laid out above the window, which nothing ever moves or shows.
#include <QTest>

#include "support/Fixture.h"

using testing::Fixture;

namespace {

// Walking starts at 4.2 s and the first step comes at 4.4 s.
constexpr int kJustAfterFirstStepMs = 4401;

} // namespace

class Mimzel34Test : public QObject {
    Q_OBJECT

private slots:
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
        const tk::Image& clock = *f.game().controls.I4;
        QCOMPARE(QRectF(clock.left(), clock.top(), clock.width(), clock.height()), QRectF(3480, -600, 480, 480));
        QCOMPARE(f.picture("I4"), std::string("clock.ico"));
        QVERIFY(!f.run.ended());
    }
};

QTEST_MAIN(Mimzel34Test)
#include "Mimzel34Test.moc"
