// Mimzel2: a window named Mimzel1 with three captioned buttons that only set a state; the pet's
// place is empty until the egg's first picture; sleep is "s1.bmp" read afresh on every tick at the
// rhythm the pet fell asleep in; a dead pet stays dead until a button, and walks on from there.
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::isWalkingPicture;
using testing::qs;
using testing::stepFrom;
using testing::stretchedPetTurnRows;
using testing::twipsOf;

namespace {

// Walking starts at 4.2 s and the first step, at 4.4 s, takes the pet to 3620.
constexpr int kJustAfterFirstStepMs = 4401;
constexpr float kPetLeft = 3620;

} // namespace

class Mimzel2Test : public QObject {
    Q_OBJECT

private slots:
    void window() {
        Fixture f{"Mimzel2"};
        f.start();
        QWidget* w = f.window().widget();
        QCOMPARE(w->objectName(), QString("Mimzel1"));
        QCOMPARE(w->windowTitle(), QString("Mimzel"));
        QCOMPARE(w->geometry().size() * 15, QSize(7215, 3120));
        QCOMPARE(w->findChildren<QPushButton*>().size(), 4);
        auto& g = f.game();
        QVERIFY(!g.Im_sun && !g.Im_robot && !g.I4 && !g.Timer2 && !g.Timer5);
        QVERIFY(!f.window().findButton("B_food"));
    }

    void buttons_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Ходить") << "B_Go" << "Ходить" << QRect(3120, 2160, 1215, 495);
        QTest::newRow("Выход") << "Command1" << "Выход" << QRect(5760, 2160, 1215, 495);
        QTest::newRow("Спать") << "B_Sleep" << "Спать" << QRect(1680, 2160, 1215, 495);
        QTest::newRow("Умереть") << "B_death" << "Умереть" << QRect(240, 2160, 1215, 495);
    }
    void buttons() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        Fixture f{"Mimzel2"};
        f.start();
        const auto* button = f.window().widget()->findChild<QPushButton*>(control);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        QCOMPARE(twipsOf(button), place);
        QCOMPARE(button->font().pointSize(), 12);
    }

    // A button sets its state and nothing else: no interval, no countdown restarted, no picture.
    void buttonsOnlySetState_data() {
        QTest::addColumn<bool>("asleep");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("state");
        QTest::newRow("sleep while walking keeps 200 ms") << false << "B_Sleep" << "S";
        QTest::newRow("die while walking") << false << "B_death" << "D";
        QTest::newRow("walk while asleep") << true << "B_Go" << "G";
        QTest::newRow("die while asleep") << true << "B_death" << "D";
    }
    void buttonsOnlySetState() {
        QFETCH(bool, asleep);
        QFETCH(QString, button);
        QFETCH(QString, state);
        Fixture f{"Mimzel2"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        if (asleep) {
            f.click("B_Sleep");
            f.advance(299); // the first sleep tick at 4.6 s, and 100 ms on
        }
        f.advance(100);
        auto& g = f.game();
        const long long due = f.host.clock().dueMs(*g.Timer1);
        const std::string pet = f.petPicture();
        f.click(button.toStdString());
        QCOMPARE(qs(g.State), state);
        QCOMPARE(g.Timer1->intervalMs(), 200);
        QCOMPARE(f.host.clock().dueMs(*g.Timer1), due);
        QCOMPARE(f.petPicture(), pet);
        QVERIFY(!g.Im_food->visible());
    }

    void emptyUntilTheFirstHatchingPicture_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("picture");
        QTest::newRow("at start") << 0 << "";
        QTest::newRow("at 0.199 s") << 199 << "";
        QTest::newRow("first crack at 0.2 s") << 200 << "b1.bmp";
        QTest::newRow("the pet at 3.2 s") << 3200 << "L1.bmp";
    }
    void emptyUntilTheFirstHatchingPicture() {
        QFETCH(int, atMs);
        QFETCH(QString, picture);
        Fixture f{"Mimzel2"};
        f.start();
        f.advance(atMs);
        QCOMPARE(f.game().Image1->picture().isNull(), picture.isEmpty());
        QCOMPARE(qs(f.petPicture()), picture);
        const tk::Image& pet = *f.game().Image1;
        QCOMPARE(QRectF(pet.left(), pet.top(), pet.width(), pet.height()), QRectF(3720, 840, 1095, 990));
    }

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
            g.Image1->setPicture(tk::layoutPicture("egg.bmp"));
            f.advance(199);
            QCOMPARE(f.petPicture(), std::string("egg.bmp"));
            f.advance(1);
            QCOMPARE(f.petPicture(), std::string("s1.bmp"));
            QCOMPARE(g.Timer1->intervalMs(), 200);
        }
        QCOMPARE(g.State, std::string("S"));
        QCOMPARE(g.Image1->left(), kPetLeft);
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
        QVERIFY(!f.host.ended());
        f.advance(1);
        QVERIFY(f.host.ended());
        QVERIFY(f.host.exitStatus() != 0);
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        QVERIFY(qs(f.host.messages.front()).contains("s1.bmp"));
    }

    // Dead where it fell, "d1.bmp" every 200 ms; "Ходить" walks it on from that place.
    void dieThenWalkOn() {
        Fixture f{"Mimzel2"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_death");
        f.advance(199);
        auto& g = f.game();
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        f.advance(1000);
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.Image1->left(), kPetLeft);
        f.advance(100);
        f.click("B_Go");
        f.advance(100);
        QCOMPARE(f.petPicture(), std::string("L2.bmp"));
        QCOMPARE(g.Image1->left(), kPetLeft - 100);
        f.advance(200);
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
        QCOMPARE(g.Image1->left(), kPetLeft - 200);
    }

    // There is no revival: a click on the dead pet changes nothing.
    void noRevival() {
        Fixture f{"Mimzel2"};
        f.start();
        f.advance(kJustAfterFirstStepMs);
        f.click("B_death");
        f.advance(299);
        auto& g = f.game();
        const long long due = f.host.clock().dueMs(*g.Timer1);
        f.click("Image1");
        QCOMPARE(g.State, std::string("D"));
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(f.host.clock().dueMs(*g.Timer1), due);
        f.advance(60000);
        QCOMPARE(g.State, std::string("D"));
        QCOMPARE(f.petPicture(), std::string("d1.bmp"));
        QCOMPARE(g.Image1->left(), kPetLeft);
    }

    // The stretched pet is always 1095 twips wide: it turns at the left tree when
    // 240 + 1335 = 1575 reaches its left edge, at the right one when its left + 1095 reaches 5760.
    void turnsAtTheTrees_data() { stretchedPetTurnRows(); }
    void turnsAtTheTrees() {
        QFETCH(float, left);
        QFETCH(int, step);
        QFETCH(int, stepAfter);
        Fixture f{"Mimzel2"};
        stepFrom(f, left, step);
        auto& g = f.game();
        QCOMPARE(g.Step, stepAfter);
        QCOMPARE(g.Image1->left(), left + float(stepAfter));
        QCOMPARE(g.Image1->width(), 1095.f);
        QVERIFY(isWalkingPicture(f.petPicture()));
    }
};

QTEST_MAIN(Mimzel2Test)
#include "Mimzel2Test.moc"
