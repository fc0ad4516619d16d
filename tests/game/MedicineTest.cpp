// Medicine: "Лечить" sets 700 ms and "M"; each main tick shows the next of m1..m5 and the sixth
// sets "G" and 200 ms with the count back at 0. The count is never reset by the button, so a
// course cut short or pressed again goes on where it was.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::petPicture;
using testing::state;

namespace {

constexpr int kMedTickMs = 700;

// The pet has walked since 4.2 s; its step at 5.0 s showed L2.bmp.
void walking(Fixture& f) {
    f.start();
    f.advance(5000);
}

} // namespace

class MedicineTest : public QObject {
    Q_OBJECT

private slots:
    void fullCourse_data() {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs");
        QTest::addColumn<int>("medFrame");
        // clang-format off
        QTest::newRow("the click shows nothing") << 0 << "L2.bmp" << "M" << 700 << 0;
        QTest::newRow("no tick before 700 ms") << 699 << "L2.bmp" << "M" << 700 << 0;
        QTest::newRow("m1 at 0.7 s") << 700 << "m1.bmp" << "M" << 700 << 1;
        QTest::newRow("m2 at 1.4 s") << 1400 << "m2.bmp" << "M" << 700 << 2;
        QTest::newRow("m3 at 2.1 s") << 2100 << "m3.bmp" << "M" << 700 << 3;
        QTest::newRow("m4 at 2.8 s") << 2800 << "m4.bmp" << "M" << 700 << 4;
        QTest::newRow("m5 at 3.5 s") << 3500 << "m5.bmp" << "M" << 700 << 5;
        QTest::newRow("sixth tick at 4.2 s: walking, m5 kept") << 4200 << "m5.bmp" << "G" << 200 << 0;
        QTest::newRow("first step 200 ms later") << 4400 << "L1.bmp" << "G" << 200 << 0;
        // clang-format on
    }
    void fullCourse() {
        QFETCH(int, afterMs);
        QFETCH(QString, picture);
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        QFETCH(int, medFrame);
        Fixture f{"Mimzel10"};
        walking(f);
        auto& g = f.game();
        const float petLeft = g.controls.Image1->left();
        f.click("B_med");
        f.advance(afterMs);
        QCOMPARE(::petPicture(f), picture);
        QCOMPARE(::state(f), state);
        QCOMPARE(g.controls.Timer1->intervalMs(), intervalMs);
        QCOMPARE(g.state.MedFrame, medFrame);
        // The pet takes its medicine where it stands.
        QCOMPARE(g.controls.Image1->left(), afterMs > 4200 ? petLeft - 100 : petLeft);
    }

    // A course cut after k pictures leaves MedFrame at k; the next course shows the rest and
    // ends on its (6 - k)th tick.
    void interruptedCourse_data() {
        QTest::addColumn<int>("picturesBefore");
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QStringList>("nextCourse");
        QTest::newRow("after m1, by Спать")
            << 1 << "B_Sleep" << QStringList{"m2.bmp", "m3.bmp", "m4.bmp", "m5.bmp", ""};
        QTest::newRow("after m3, by Ходить") << 3 << "B_Go" << QStringList{"m4.bmp", "m5.bmp", ""};
        QTest::newRow("after m5, by Умереть") << 5 << "B_death" << QStringList{""};
    }
    void interruptedCourse() {
        QFETCH(int, picturesBefore);
        QFETCH(QString, interruption);
        QFETCH(QStringList, nextCourse);
        Fixture f{"Mimzel10"};
        walking(f);
        auto& g = f.game();
        f.click("B_med");
        f.advance(static_cast<long long>(picturesBefore) * kMedTickMs);
        QCOMPARE(::petPicture(f), QString("m%1.bmp").arg(picturesBefore));
        f.click(interruption.toStdString());
        f.advance(3000);
        QCOMPARE(g.state.MedFrame, picturesBefore);
        QVERIFY(::state(f) != "M");
        f.click("B_med");
        for (int tick = 1; tick <= nextCourse.size(); ++tick) {
            const QString before = ::petPicture(f);
            f.advance(kMedTickMs);
            const QString expected = nextCourse[tick - 1];
            const bool last = tick == nextCourse.size();
            // An empty entry is the closing tick, which keeps the picture.
            QCOMPARE(::petPicture(f), expected.isEmpty() ? before : expected);
            QCOMPARE(::state(f), QString(last ? "G" : "M"));
            QCOMPARE(g.state.MedFrame, last ? 0 : picturesBefore + tick);
            QCOMPARE(g.controls.Timer1->intervalMs(), last ? 200 : 700);
        }
    }

    // A second press restarts the 700 ms countdown but not the course.
    void pressedAgainMidCourse() {
        Fixture f{"Mimzel10"};
        walking(f);
        auto& g = f.game();
        f.click("B_med");
        f.advance(2 * kMedTickMs);
        QCOMPARE(::petPicture(f), QString("m2.bmp"));
        f.advance(300);
        f.click("B_med");
        QCOMPARE(::state(f), QString("M"));
        QCOMPARE(g.state.MedFrame, 2);
        f.advance(400); // where the old countdown would have ended
        QCOMPARE(::petPicture(f), QString("m2.bmp"));
        f.advance(300);
        QCOMPARE(::petPicture(f), QString("m3.bmp"));
        f.advance(2 * kMedTickMs);
        QCOMPARE(::petPicture(f), QString("m5.bmp"));
        f.advance(kMedTickMs);
        QCOMPARE(::state(f), QString("G"));
        QCOMPARE(g.state.MedFrame, 0);
    }

    // After a hit the main tick is stopped: "Лечить" sets "M" and 700 ms and nothing shows, for
    // as long as the tick stays off.
    void pressedWhileMainTickStopped() {
        Fixture f{"Mimzel10"};
        walking(f);
        auto& g = f.game();
        f.click("B_play");
        g.controls.I4->setLeft(g.controls.Image1->left());
        g.controls.I4->setTop(g.controls.Image1->top() - 20);
        f.advance(10);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QVERIFY(!g.controls.Timer1->enabled());
        f.click("B_med");
        QCOMPARE(::state(f), QString("M"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 700);
        QVERIFY(!g.controls.Timer1->enabled());
        f.advance(5000);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QCOMPARE(g.state.MedFrame, 0);
        QCOMPARE(::state(f), QString("M"));
        // Whatever in the game starts the tick again also sets a state of its own; started bare,
        // the course begins one interval later.
        g.controls.Timer1->setEnabled(true);
        f.advance(kMedTickMs - 1);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        f.advance(1);
        QCOMPARE(f.petPicture(), std::string("m1.bmp"));
    }
};

QTEST_MAIN(MedicineTest)
#include "MedicineTest.moc"
