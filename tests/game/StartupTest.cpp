// Start-up and the end of the program: the asset folder is the parent of the program's folder; a
// missing picture ends the program with one message naming the file, at start before the window
// shows or at the tick that needs it, and nothing runs afterwards; the main window opens as laid
// out, with the focus on "Умереть"; "Выход" and the frame's close end the program with status 0.
#include <QLabel>
#include <QTest>

#include <cmath>

#include "game/Earlier.h"
#include "game/Mimzel10.h"
#include "support/Checks.h"
#include "support/Fixture.h"

using testing::AssetCopy;
using testing::Fixture;
using testing::qs;
using testing::twipsOf;

namespace {

// Where the screen draws a place given in twips: each number to the nearest pixel.
QRect pixelsOf(const QRect& twips) {
    const auto px = [](int t) { return int(std::lround(t / 15.0)); };
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void assetFolderIsTheParent_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("assetFolder");
        QTest::newRow("folder in a folder") << "/games/pet" << "/games/";
        QTest::newRow("deeper") << "/home/ann/games/mimzel/Mimzel10" << "/home/ann/games/mimzel/";
        QTest::newRow("folder at the root") << "/pet" << "/";
        QTest::newRow("the root itself") << "/" << "/";
        QTest::newRow("names with spaces and dots") << "/my games/v1.0/Mimzel 10" << "/my games/v1.0/";
    }
    void assetFolderIsTheParent() {
        QFETCH(QString, programFolder);
        QFETCH(QString, assetFolder);
        QCOMPARE(qs(game::assetFolder(programFolder.toStdString())), assetFolder);
    }

    // The robot's pictures are read from the parent folder, wherever the program stands.
    void picturesComeFromTheParentOfTheProgramFolder() {
        AssetCopy copy;
        Fixture f{"Mimzel10", copy.programFolder("Mimzel10")};
        f.start();
        QCOMPARE(f.game().BasePath, copy.path(""));
        QCOMPARE(f.game().RobotPics[0].name(), copy.path("_FL1.bmp"));
        QCOMPARE(f.host.quitStatus, -1);
    }

    void missingRobotPictureEndsTheProgramBeforeTheWindowShows_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("first robot picture") << "_FL1.bmp";
        QTest::newRow("last robot picture") << "_FR2.bmp";
    }
    void missingRobotPictureEndsTheProgramBeforeTheWindowShows() {
        QFETCH(QString, file);
        AssetCopy copy;
        copy.remove(file.toStdString());
        Fixture f{"Mimzel10", copy.programFolder("Mimzel10")};
        f.start();
        QCOMPARE(f.host.quitStatus, 1);
        QCOMPARE(f.host.messages.size(), size_t(1));
        QVERIFY2(qs(f.host.messages[0]).contains(qs(copy.path(file.toStdString()))), f.host.messages[0].c_str());
        QVERIFY(!f.window().widget()->isVisible());
        // No timer ever started: nothing hatches, nothing tires.
        f.advance(10000);
        QVERIFY(!f.game().Timer1->enabled());
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        QCOMPARE(int(f.game().Vigor), 0); // Load stopped before the vitals were set
        QCOMPARE(f.host.messages.size(), size_t(1));
        QVERIFY(!f.window().widget()->isVisible());
    }

    // The first walking tick shows "L1.bmp" at 4.4 s; the second needs "L2.bmp" at 4.6 s.
    void pictureRemovedMidGameEndsTheProgramAtTheTickThatNeedsIt() {
        AssetCopy copy;
        Fixture f{"Mimzel10", copy.programFolder("Mimzel10")};
        f.start();
        f.advance(4400);
        copy.remove("L2.bmp");
        f.advance(199);
        QCOMPARE(f.host.quitStatus, -1);
        QVERIFY(f.host.messages.empty());
        QVERIFY(f.window().widget()->isVisible());
        f.advance(1);
        QCOMPARE(f.host.quitStatus, 1);
        QCOMPARE(f.host.messages.size(), size_t(1));
        QVERIFY2(qs(f.host.messages[0]).contains(qs(copy.path("L2.bmp"))), f.host.messages[0].c_str());
        QVERIFY(!f.window().widget()->isVisible());

        const auto& g = f.game();
        const float left = g.Image1->left();
        const int vigor = g.Vigor;
        const int satiety = g.Satiety;
        f.advance(30000);
        QCOMPARE(g.Image1->left(), left);
        QCOMPARE(int(g.Vigor), vigor);
        QCOMPARE(int(g.Satiety), satiety);
        QCOMPARE(f.petPicture(), std::string("L1.bmp"));
        QCOMPARE(f.host.messages.size(), size_t(1));
        QCOMPARE(f.host.quitStatus, 1);
    }

    // A made-up edition whose layout lacks a control that one of its behaviours needs cannot be
    // played: making it ends the program with one message naming the edition and the control,
    // before any window shows, instead of failing at the first tick that needs it.
    void missingRequiredControlIsAStartUpError_data() {
        QTest::addColumn<QStringList>("without");
        QTest::addColumn<bool>("oldestButtons"); // the buttons only set a state, with no sky
        QTest::addColumn<QString>("message");
        QTest::newRow("robot without its timer") << QStringList{"Timer2"} << false
                                                 << "Made-up: the layout has no Timer2, which B_robot needs";
        QTest::newRow("robot without its picture") << QStringList{"Im_robot"} << false
                                                   << "Made-up: the layout has no Im_robot, which B_robot needs";
        QTest::newRow("robot's timer without the robot") << QStringList{"Im_robot", "B_robot"} << false
                                                         << "Made-up: the layout has no Im_robot, which Timer2 needs";
        QTest::newRow("game without its falling timer") << QStringList{"Timer3"} << false
                                                        << "Made-up: the layout has no Timer3, which B_play needs";
        QTest::newRow("food menu without the food") << QStringList{"Im_food"} << false
                                                    << "Made-up: the layout has no Im_food, which B_food needs";
        QTest::newRow("vitals without a slider") << QStringList{"Slider2"} << false
                                                 << "Made-up: the layout has no Slider2, which Timer5 needs";
        QTest::newRow("Ходить without the sky") << QStringList{"Im_sun", "Timer4"} << false
                                                << "Made-up: the layout has no Im_sun, which B_Go needs";
        QTest::newRow("no pet") << QStringList{"Image1"} << false << "Made-up: the layout has no Image1";
        QTest::newRow("no left tree") << QStringList{"Image3"} << false << "Made-up: the layout has no Image3";
        QTest::newRow("no main tick") << QStringList{"Timer1"} << false << "Made-up: the layout has no Timer1";
        QTest::newRow("state-setting buttons need no sky") << QStringList{"Im_sun", "Timer4"} << true << "";
    }
    void missingRequiredControlIsAStartUpError() {
        QFETCH(QStringList, without);
        QFETCH(bool, oldestButtons);
        QFETCH(QString, message);
        game::Edition made = game::mimzel10();
        made.name = "Made-up";
        for (const QString& name : without)
            made.form1.controls.erase(std::find_if(made.form1.controls.begin(), made.form1.controls.end(),
                                                   [&](const tk::ControlRow& c) { return qs(c.name) == name; }));
        made.rules.buttonsOnlySetState = oldestButtons;
        tk::TestHost host(testing::distDir() + "/Mimzel10");
        std::unique_ptr<game::Form1> program;
        host.handle([&] { program = std::make_unique<game::Form1>(host, made); });
        if (message.isEmpty()) {
            QVERIFY(program);
            QVERIFY(host.messages.empty());
            return;
        }
        QVERIFY(!program);
        QCOMPARE(host.quitStatus, 1);
        QCOMPARE(host.messages.size(), std::size_t(1));
        QCOMPARE(qs(host.messages[0]), message);
        host.clock().advance(10000); // nothing was left to tick
        QCOMPARE(host.messages.size(), std::size_t(1));
    }

    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Умереть") << "B_death" << QRect(120, 6000, 855, 375) << true;
        QTest::newRow("Ходить") << "B_Go" << QRect(2040, 6000, 855, 375) << true;
        QTest::newRow("Кормить") << "B_food" << QRect(4920, 6000, 855, 375) << true;
        QTest::newRow("Выход") << "Command1" << QRect(7200, 6000, 855, 375) << true;
        QTest::newRow("the pet") << "Image1" << QRect(3840, 5160, 480, 480) << true;
        QTest::newRow("left fir") << "Image3" << QRect(120, 4200, 1335, 1470) << true;
        QTest::newRow("right fir") << "Image2" << QRect(5880, 4200, 1215, 1470) << true;
        QTest::newRow("food, hidden") << "Im_food" << QRect(2880, 5160, 600, 600) << false;
        QTest::newRow("robot outside") << "Im_robot" << QRect(-500, 5160, 480, 480) << true;
        QTest::newRow("target above") << "I6" << QRect(1000, -1200, 480, 480) << true;
        QTest::newRow("vigour slider") << "Slider1" << QRect(5280, 1200, 2775, 630) << true;
        QTest::newRow("satiety slider") << "Slider2" << QRect(5280, 2280, 2775, 615) << true;
        QTest::newRow("satiety caption") << "Label1" << QRect(5280, 2040, 2775, 255) << true;
        QTest::newRow("lives panel") << "Shape1" << QRect(6120, 3120, 1935, 735) << true;
        QTest::newRow("second lives icon") << "Image5" << QRect(6840, 3240, 480, 480) << true;
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(bool, visible);
        Fixture f{"Mimzel10"};
        f.start();
        const QWidget* widget = f.window().widget()->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), pixelsOf(twips));
        QCOMPARE(widget->isVisible(), visible);
        if (tk::Image* image = f.window().findImage(control.toStdString())) {
            QCOMPARE(QRectF(image->left(), image->top(), image->width(), image->height()), QRectF(twips));
            QCOMPARE(image->visible(), visible);
        }
    }

    void windowItself() {
        Fixture f{"Mimzel10"};
        f.start();
        const QWidget* w = f.window().widget();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Mimzel"));
        QCOMPARE(twipsOf(w), QRect(45, 345, 8205, 6825));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0, 128, 128));
        QVERIFY(!w->windowIcon().isNull());
        QCOMPARE(f.window().button("Command1").caption(), std::string("Выход"));
        QCOMPARE(w->findChild<QLabel*>("Label2")->text(), QString("Бодрость"));
        QCOMPARE(f.window().findSlider("Slider2")->widget()->toolTip(), QString("sitost"));
        QVERIFY(!f.game().foodWindow());
    }

    void focusStartsOnDeathButton() {
        Fixture f{"Mimzel10"};
        f.start();
        QCOMPARE(f.window().focusedControl(), std::string("B_death"));
        QVERIFY(f.window().button("B_death").hasFocus());
    }

    void exitEndsTheProgram_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("hatching") << "";
        QTest::newRow("walking") << "walk";
        QTest::newRow("sleeping") << "sleep";
        QTest::newRow("food window open") << "food";
        QTest::newRow("robot on its way") << "robot";
    }
    void exitEndsTheProgram() {
        QFETCH(QString, before);
        Fixture f{"Mimzel10"};
        f.start();
        if (before == "walk")
            f.advance(5000);
        else if (before == "sleep")
            f.click("B_Sleep");
        else if (before == "food")
            f.click("B_food");
        else if (before == "robot")
            f.click("B_robot");
        f.advance(300);
        game::Form2* food = f.game().foodWindow();
        QCOMPARE(food != nullptr, before == "food");
        if (food)
            QVERIFY(food->window().visible());
        const std::string state = f.game().State;

        f.click("Command1");
        QCOMPARE(f.host.quitStatus, 0);
        QVERIFY(f.host.messages.empty());
        QVERIFY(!f.window().widget()->isVisible());
        if (food)
            QVERIFY(!food->window().visible());
        const float petLeft = f.game().Image1->left();
        const float robotLeft = f.game().Im_robot->left();
        f.advance(10000);
        QCOMPARE(f.game().State, state);
        QCOMPARE(f.game().Image1->left(), petLeft);
        QCOMPARE(f.game().Im_robot->left(), robotLeft);
    }

    // In the falling-objects game every button is off, "Выход" too: its click does nothing.
    void exitIsOffDuringTheGame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.click("B_play");
        f.click("Command1");
        QCOMPARE(f.host.quitStatus, -1);
        QVERIFY(f.window().widget()->isVisible());
    }

    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<bool>("foodOpen");
        QTest::newRow("alone") << false;
        QTest::newRow("with the food window open") << true;
    }
    void closingTheMainWindowEndsTheProgram() {
        QFETCH(bool, foodOpen);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000);
        if (foodOpen)
            f.click("B_food");
        f.window().widget()->close();
        QCOMPARE(f.host.quitStatus, 0);
        QVERIFY(f.host.messages.empty());
        QVERIFY(!f.window().visible());
        if (foodOpen)
            QVERIFY(!f.game().foodWindow()->window().visible());
        const float left = f.game().Image1->left();
        f.advance(5000);
        QCOMPARE(f.game().Image1->left(), left);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
