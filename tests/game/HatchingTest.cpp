// Hatching: the egg's pictures once a second from the first tick at 0.2 s, walking from 4.4 s,
// and the frame counter it shares with sleeping and eating carried in from whatever left it.
#include <QTest>

#include "support/Fixture.h"

using testing::Fixture;

class HatchingTest : public QObject {
    Q_OBJECT

private slots:
    void timelineFromFreshStart_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("egg of the layout before the first tick") << 199 << "egg.bmp" << "B" << 200;
        QTest::newRow("first crack at 0.2 s") << 200 << "b1.bmp" << "B" << 1000;
        QTest::newRow("wider at 1.2 s") << 1200 << "b2.bmp" << "B" << 1000;
        QTest::newRow("open at 2.2 s") << 2200 << "b3.bmp" << "B" << 1000;
        QTest::newRow("pet stands at 3.2 s") << 3200 << "L1.bmp" << "B" << 1000;
        QTest::newRow("walking from 4.2 s, picture kept") << 4200 << "L1.bmp" << "G" << 200;
        QTest::newRow("first step at 4.4 s") << 4400 << "L1.bmp" << "G" << 200;
        QTest::newRow("second step at 4.6 s") << 4600 << "L2.bmp" << "G" << 200;
    }
    void timelineFromFreshStart() {
        QFETCH(int, atMs);
        QFETCH(QString, picture);
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(atMs);
        QCOMPARE(QString::fromStdString(f.petPicture()), picture);
        QCOMPARE(QString::fromStdString(f.game().State), state);
        QCOMPARE(f.game().Timer1->intervalMs(), intervalMs);
    }

    void startValues() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        QCOMPARE(g.State, std::string("B"));
        QCOMPARE(g.Step, -100);
        QCOMPARE(g.Speed, 100);
        QCOMPARE(g.Lives, 3);
        QCOMPARE(g.RobotStep, 100);
        QCOMPARE(int(g.Vigor), 100);
        QCOMPARE(g.Satiety, 100);
        QCOMPARE(g.BasePath, testing::distDir() + "/");
        QCOMPARE(g.ImageList1->count(), 4);
        QCOMPARE(testing::fileName(g.RobotPics[3].name()), std::string("_FR2.bmp"));
    }

    // A leftover count starts hatching at the picture after it; from 5 on no picture comes again.
    void leftoverFrame_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("firstPicture");
        QTest::addColumn<QString>("stateAfterTwoTicks");
        QTest::newRow("sleep left 1") << 1 << "b2.bmp" << "B";
        QTest::newRow("interrupted hatching left 3") << 3 << "L1.bmp" << "G";
        QTest::newRow("interrupted hatching left 4: next tick walks") << 4 << "" << "G";
        QTest::newRow("meal cut at frame 6: stays in B") << 6 << "" << "B";
    }
    void leftoverFrame() {
        QFETCH(int, frame);
        QFETCH(QString, firstPicture);
        QFETCH(QString, stateAfterTwoTicks);
        Fixture f{"Mimzel10"};
        f.start();
        f.game().Frame = frame;
        f.advance(200);
        const QString shown = QString::fromStdString(f.petPicture());
        QCOMPARE(shown, firstPicture.isEmpty() ? QString("egg.bmp") : firstPicture);
        f.advance(1000);
        QCOMPARE(QString::fromStdString(f.game().State), stateAfterTwoTicks);
    }

    void goButtonStopsHatchingAndKeepsFrame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(1200);
        f.click("B_Go");
        QCOMPARE(f.game().State, std::string("G"));
        QCOMPARE(f.game().Frame, 2);
        f.advance(200);
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
    }
};

QTEST_MAIN(HatchingTest)
#include "HatchingTest.moc"
