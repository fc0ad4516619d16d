// Hatching: the egg's pictures once a second from the first tick at 0.2 s, walking from 4.4 s,
// and the frame counter it shares with sleeping and eating carried in from whatever left it.
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::Fixture;
using testing::qs;

class HatchingTest : public QObject {
    Q_OBJECT

private slots:
    // Mimzel2's pet has no picture in its layout: its place is empty until the first crack.
    void timelineFromFreshStart_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs");
        // clang-format off
        QTest::newRow("egg of the layout before the first tick") << "Mimzel10" << 199 << "egg.bmp" << "B" << 200;
        QTest::newRow("first crack at 0.2 s") << "Mimzel10" << 200 << "b1.bmp" << "B" << 1000;
        QTest::newRow("wider at 1.2 s") << "Mimzel10" << 1200 << "b2.bmp" << "B" << 1000;
        QTest::newRow("open at 2.2 s") << "Mimzel10" << 2200 << "b3.bmp" << "B" << 1000;
        QTest::newRow("pet stands at 3.2 s") << "Mimzel10" << 3200 << "L1.bmp" << "B" << 1000;
        QTest::newRow("walking from 4.2 s, picture kept") << "Mimzel10" << 4200 << "L1.bmp" << "G" << 200;
        QTest::newRow("first step at 4.4 s") << "Mimzel10" << 4400 << "L1.bmp" << "G" << 200;
        QTest::newRow("second step at 4.6 s") << "Mimzel10" << 4600 << "L2.bmp" << "G" << 200;
        QTest::newRow("Mimzel2: empty at start") << "Mimzel2" << 0 << "" << "B" << 200;
        QTest::newRow("Mimzel2: empty at 0.199 s") << "Mimzel2" << 199 << "" << "B" << 200;
        QTest::newRow("Mimzel2: first crack at 0.2 s") << "Mimzel2" << 200 << "b1.bmp" << "B" << 1000;
        QTest::newRow("Mimzel2: the pet at 3.2 s") << "Mimzel2" << 3200 << "L1.bmp" << "B" << 1000;
        QTest::newRow("Mimzel5: the stretched egg of the layout") << "Mimzel5" << 199 << "egg.bmp" << "B" << 200;
        QTest::newRow("Mimzel5: first crack at 0.2 s") << "Mimzel5" << 200 << "b1.bmp" << "B" << 1000;
        // clang-format on
    }
    void timelineFromFreshStart() {
        QFETCH(QString, edition);
        QFETCH(int, atMs);
        QFETCH(QString, picture);
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        Fixture f{edition.toStdString()};
        f.start();
        const tk::Rect place = {f.game().controls.Image1->left(), f.game().controls.Image1->top(),
                                f.game().controls.Image1->width(), f.game().controls.Image1->height()};
        f.advance(atMs);
        QCOMPARE(QString::fromStdString(f.petPicture()), picture);
        QCOMPARE(testing::picture(*f.game().controls.Image1).isNull(), picture.isEmpty());
        if (testing::stretch(*f.game().controls.Image1)) // every picture in the same place and size
            QCOMPARE(QRectF(f.game().controls.Image1->left(), f.game().controls.Image1->top(),
                            f.game().controls.Image1->width(), f.game().controls.Image1->height()),
                     QRectF(place.left, place.top, place.width, place.height));
        QCOMPARE(QString::fromStdString(f.game().state.State), state);
        QCOMPARE(f.game().controls.Timer1->intervalMs(), intervalMs);
    }

    // What the start-up sets, as it shows in play: the first step goes 100 twips left, the robot's
    // first 100 to the right with its first picture from the start-up list, three lives icons
    // each hatch the pet once more, and vigour and satiety each lose one at the first second.
    void startValuesAsPlayed() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        f.advance(999);
        QCOMPARE(qs(g.state.State), QString("B"));
        f.advance(1);
        QCOMPARE(testing::value(*g.controls.Slider1), 99);
        QCOMPARE(testing::value(*g.controls.Slider2), 99);
        f.advance(3400);
        QCOMPARE(g.controls.Image1->left(), 3740.0f);
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
        f.click("B_robot");
        f.advance(150);
        QCOMPARE(g.controls.Im_robot->left(), -400.0f);
        QCOMPARE(testing::picture(*g.controls.Im_robot).name(), g.state.RobotPics[2].name());
        QCOMPARE(qs(testing::fileName(testing::picture(*g.controls.Im_robot).name())), QString("_FR1.bmp"));
        QCOMPARE(testing::count(*g.controls.ImageList1), 4);
        int hatchings = 0;
        for (const char* icon : {"Image4", "Image5", "Image6", "Image4", "Image6"}) {
            f.click("B_Go");
            if (testing::visible(f.window().image(icon))) {
                f.click(icon);
                hatchings += g.state.State == "B";
            }
        }
        QCOMPARE(hatchings, 3);
        g.Lives_Click(*g.controls.Image4); // even a click that reached a hidden icon hatches no more
        QCOMPARE(qs(g.state.State), QString("G"));
    }

    // A leftover count starts hatching at the picture after it; from 5 on no picture comes again.
    void leftoverFrame_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("firstPicture");
        QTest::addColumn<QString>("stateAfterTwoTicks");
        // clang-format off
        QTest::newRow("sleep left 1") << 1 << "b2.bmp" << "B";
        QTest::newRow("interrupted hatching left 3") << 3 << "L1.bmp" << "G";
        QTest::newRow("interrupted hatching left 4: next tick walks") << 4 << "" << "G";
        QTest::newRow("meal cut at frame 6: stays in B") << 6 << "" << "B";
        // clang-format on
    }
    void leftoverFrame() {
        QFETCH(int, frame);
        QFETCH(QString, firstPicture);
        QFETCH(QString, stateAfterTwoTicks);
        Fixture f{"Mimzel10"};
        f.start();
        f.game().state.Frame = frame;
        f.advance(200);
        const QString shown = QString::fromStdString(f.petPicture());
        QCOMPARE(shown, firstPicture.isEmpty() ? QString("egg.bmp") : firstPicture);
        f.advance(1000);
        QCOMPARE(QString::fromStdString(f.game().state.State), stateAfterTwoTicks);
    }

    void goButtonStopsHatchingAndKeepsFrame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(1200);
        f.click("B_Go");
        QCOMPARE(f.game().state.State, std::string("G"));
        QCOMPARE(f.game().state.Frame, 2);
        f.advance(200);
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
    }
};

QTEST_MAIN(HatchingTest)
#include "HatchingTest.moc"
