// Start-up and the end of the program: the asset folder is the parent of the program's folder; a
// missing picture ends the program with one message naming the file, at start before the window
// shows or at the tick that needs it, and nothing runs afterwards; a layout without a control its
// behaviours need cannot start; the controls the handlers hold are those of their names; each
// edition has its own buttons; "Выход" and the frame's close end the program with status 0.
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/AssetFolder.h"
#include "game/EditionParts.h"
#include "game/FullWindow.h"
#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Scenes.h"
#include "support/Widgets.h"

using testing::AssetCopy;
using testing::bringTo;
using testing::Fixture;
using testing::nameOf;
using testing::qs;
using testing::Scene;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void assetFolderIsTheParent_data() {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QString>("assetFolder");
        // clang-format off
        QTest::newRow("folder in a folder") << "/games/pet" << "/games/";
        QTest::newRow("deeper") << "/home/ann/games/mimzel/Mimzel10" << "/home/ann/games/mimzel/";
        QTest::newRow("folder at the root") << "/pet" << "/";
        QTest::newRow("the root itself") << "/" << "/";
        QTest::newRow("names with spaces and dots") << "/my games/v1.0/Mimzel 10" << "/my games/v1.0/";
        // clang-format on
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
        QCOMPARE(f.game().state.BasePath, copy.path(""));
        QCOMPARE(f.game().state.RobotPics[0].name(), copy.path("_FL1.bmp"));
        QCOMPARE(f.host.quitStatus, -1);
    }

    void missingRobotPictureEndsTheProgramBeforeTheWindowShows_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("file");
        // clang-format off
        QTest::newRow("first robot picture") << "Mimzel10" << "_FL1.bmp";
        QTest::newRow("last robot picture") << "Mimzel10" << "_FR2.bmp";
        QTest::newRow("Mimzel9: first robot picture") << "Mimzel9" << "_FL1.bmp";
        // clang-format on
    }
    void missingRobotPictureEndsTheProgramBeforeTheWindowShows() {
        QFETCH(QString, edition);
        QFETCH(QString, file);
        AssetCopy copy;
        copy.remove(file.toStdString());
        Fixture f{edition.toStdString(), copy.programFolder(edition.toStdString())};
        f.start();
        QCOMPARE(f.host.quitStatus, 1);
        QCOMPARE(f.host.messages.size(), size_t(1));
        QVERIFY2(qs(f.host.messages[0]).contains(qs(copy.path(file.toStdString()))), f.host.messages[0].c_str());
        QVERIFY(!testing::widgetOf(f.window())->isVisible());
        // No timer ever started: nothing hatches, nothing tires.
        f.advance(10000);
        QVERIFY(!f.game().controls.Timer1->enabled());
        QCOMPARE(f.petPicture(), std::string("egg.bmp"));
        QCOMPARE(int(f.game().state.Vigor), 0); // Load stopped before the vitals were set
        QCOMPARE(f.host.messages.size(), size_t(1));
        QVERIFY(!testing::widgetOf(f.window())->isVisible());
    }

    // The editions whose robot reads its pictures on every tick read none at start: without the
    // start-up pictures they start and play.
    void startsWithoutTheStartUpRobotPictures_data() {
        QTest::addColumn<QString>("edition");
        for (const char* edition : {"Mimzel8", "Mimzel7", "Mimzel6"})
            QTest::newRow(edition) << edition;
    }
    void startsWithoutTheStartUpRobotPictures() {
        QFETCH(QString, edition);
        AssetCopy copy;
        for (const char* file : {"_FL1.bmp", "_FL2.bmp", "_FR1.bmp", "_FR2.bmp"})
            copy.remove(file);
        Fixture f{edition.toStdString(), copy.programFolder(edition.toStdString())};
        f.start();
        QVERIFY(!f.run.ended());
        QCOMPARE(f.game().state.BasePath, copy.path(""));
        f.advance(5000);
        QCOMPARE(f.game().state.State, std::string("G"));
        QVERIFY(!f.run.ended());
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
        QVERIFY(testing::widgetOf(f.window())->isVisible());
        f.advance(1);
        QCOMPARE(f.host.quitStatus, 1);
        QCOMPARE(f.host.messages.size(), size_t(1));
        QVERIFY2(qs(f.host.messages[0]).contains(qs(copy.path("L2.bmp"))), f.host.messages[0].c_str());
        QVERIFY(!testing::widgetOf(f.window())->isVisible());

        const auto& g = f.game();
        const float left = g.controls.Image1->left();
        const int vigor = g.state.Vigor;
        const int satiety = g.state.Satiety;
        f.advance(30000);
        QCOMPARE(g.controls.Image1->left(), left);
        QCOMPARE(int(g.state.Vigor), vigor);
        QCOMPARE(int(g.state.Satiety), satiety);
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
        QTest::newRow("robot without its timer")
            << QStringList{"Timer2"} << false << "Made-up: the layout has no Timer2, which B_robot needs";
        QTest::newRow("robot without its picture")
            << QStringList{"Im_robot"} << false << "Made-up: the layout has no Im_robot, which B_robot needs";
        QTest::newRow("robot's timer without the robot")
            << QStringList{"Im_robot", "B_robot"} << false << "Made-up: the layout has no Im_robot, which Timer2 needs";
        QTest::newRow("game without its falling timer")
            << QStringList{"Timer3"} << false << "Made-up: the layout has no Timer3, which B_play needs";
        QTest::newRow("food menu without the food")
            << QStringList{"Im_food"} << false << "Made-up: the layout has no Im_food, which B_food needs";
        QTest::newRow("vitals without a slider")
            << QStringList{"Slider2"} << false << "Made-up: the layout has no Slider2, which Timer5 needs";
        QTest::newRow("Ходить without the sky")
            << QStringList{"Im_sun", "Timer4"} << false << "Made-up: the layout has no Im_sun, which B_Go needs";
        QTest::newRow("no pet") << QStringList{"Image1"} << false << "Made-up: the layout has no Image1";
        QTest::newRow("no left tree") << QStringList{"Image3"} << false << "Made-up: the layout has no Image3";
        QTest::newRow("no main tick") << QStringList{"Timer1"} << false << "Made-up: the layout has no Timer1";
        QTest::newRow("state-setting buttons need no sky") << QStringList{"Im_sun", "Timer4"} << true << "";
    }
    void missingRequiredControlIsAStartUpError() {
        QFETCH(QStringList, without);
        QFETCH(bool, oldestButtons);
        QFETCH(QString, message);
        game::Edition made = game::fullGame("Made-up");
        for (const QString& name : without)
            made.form1.controls.erase(std::find_if(made.form1.controls.begin(), made.form1.controls.end(),
                                                   [&](const tk::ControlRow& c) { return qs(c.name) == name; }));
        made.rules.buttonsOnlySetState = oldestButtons;
        tk::TestHost host(testing::distDir() + "/Mimzel10");
        tk::Run run{host};
        std::unique_ptr<game::Form1> program;
        run.handle([&] { program = std::make_unique<game::Form1>(run, made); });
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

    // A layout told as the full window's changes names its controls as the window does, in any
    // case, so Mimzel5's "B_go" is the full window's "B_Go". A name the layout does not have is
    // never passed over: making the edition ends the program with one message naming it, before
    // any window shows, as a missing control does.
    void layoutEditsMatchNamesAsTheWindowDoes_data() {
        QTest::addColumn<QString>("without");
        QTest::addColumn<QString>("moved");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("left out in another case") << "b_go" << "" << "";
        QTest::newRow("moved in another case") << "" << "IM_SUN" << "";
        QTest::newRow("misspelt, left out") << "B_gox" << "" << "The layout Form1 has no control B_gox to take away";
        QTest::newRow("misspelt, moved") << "" << "Im_snu" << "The layout Form1 has no control Im_snu to change";
        // clang-format on
    }
    void layoutEditsMatchNamesAsTheWindowDoes() {
        QFETCH(QString, without);
        QFETCH(QString, moved);
        QFETCH(QString, message);
        tk::TestHost host(testing::distDir() + "/Mimzel10");
        tk::Run run{host};
        std::unique_ptr<game::Form1> program;
        run.handle([&] {
            game::Edition made = game::fullGame("Made-up");
            if (!without.isEmpty())
                made.form1.without({without.toStdString()});
            if (!moved.isEmpty())
                made.form1.row(moved.toStdString()).at({1200, 120, 480, 480});
            program = std::make_unique<game::Form1>(run, made);
        });
        if (!message.isEmpty()) {
            QVERIFY(!program);
            QCOMPARE(host.quitStatus, 1);
            QCOMPARE(host.messages.size(), std::size_t(1));
            QCOMPARE(qs(host.messages[0]), message);
            return;
        }
        QVERIFY(program);
        QVERIFY(host.messages.empty());
        const tk::WindowLayout& layout = program->window().layout();
        if (!without.isEmpty())
            QVERIFY(!program->window().findButton("B_Go"));
        else
            QCOMPARE(std::find_if(layout.controls.begin(), layout.controls.end(),
                                  [](const tk::ControlRow& c) { return c.name == "Im_sun"; })
                         ->place.left,
                     1200.0f);
    }

    // Each member of the controls holds the control of its own name, in every edition with the
    // game's main window once the Load at start has found them, and that control is the one the
    // player knows by that name: the right fir tree in Image2, the left in Image3, the pet in
    // Image1. A member that held another control would have a handler move the wrong picture. The
    // names and what each control is are written out here, apart from the table of controls.
    void eachMemberHoldsTheControlOfItsName_data() {
        QTest::addColumn<QString>("edition");
        for (const std::string& edition : testing::editionNames())
            if (edition != "Mimzel1")
                QTest::newRow(edition.c_str()) << QString::fromStdString(edition);
    }
    void eachMemberHoldsTheControlOfItsName() {
        QFETCH(QString, edition);
        Fixture f{edition.toStdString()};
        f.start();
        const game::Controls& held = f.game().controls;
        const tk::Window& w = f.window();
        using game::Controls;
        // clang-format off
        const std::pair<const char*, tk::Timer* Controls::*> timers[] = {
            {"Timer1", &Controls::Timer1}, {"Timer2", &Controls::Timer2}, {"Timer3", &Controls::Timer3},
            {"Timer4", &Controls::Timer4}, {"Timer5", &Controls::Timer5},
        };
        // The images and sliders, each with what a screen reader calls it.
        const std::tuple<const char*, tk::Image* Controls::*, const char*> images[] = {
            {"Image1", &Controls::Image1, "Питомец"},
            {"Image2", &Controls::Image2, "Правая ёлка"},
            {"Image3", &Controls::Image3, "Левая ёлка"},
            {"Image4", &Controls::Image4, "Первая жизнь"},
            {"Image5", &Controls::Image5, "Вторая жизнь"},
            {"Image6", &Controls::Image6, "Третья жизнь"},
            {"Im_sun", &Controls::Im_sun, "Солнце или луна"},
            {"Im_robot", &Controls::Im_robot, "Робот"},
            {"Im_food", &Controls::Im_food, "Еда"},
            {"I4", &Controls::I4, "Часы"},
            {"I5", &Controls::I5, "Замок"},
            {"I6", &Controls::I6, "Мишень"},
        };
        const std::tuple<const char*, tk::Slider* Controls::*, const char*> sliders[] = {
            {"Slider1", &Controls::Slider1, "Бодрость"},
            {"Slider2", &Controls::Slider2, "Сытость"},
        };
        // clang-format on
        for (const auto& [name, member] : timers)
            QVERIFY2(held.*member == w.findTimer(name), name);
        for (const auto& [name, member, spoken] : images) {
            QVERIFY2(held.*member == w.findImage(name), name);
            if (held.*member)
                QCOMPARE(testing::widgetOf(*(held.*member))->accessibleName(), QString::fromUtf8(spoken));
        }
        for (const auto& [name, member, spoken] : sliders) {
            QVERIFY2(held.*member == w.findSlider(name), name);
            if (held.*member)
                QCOMPARE(testing::widgetOf(*(held.*member))->accessibleName(), QString::fromUtf8(spoken));
        }
        QCOMPARE(held.ImageList1, w.findImageList("ImageList1"));
        // Every edition has the main tick, the pet and the two fir trees, the right one to the right.
        QVERIFY(held.Timer1 && held.Image1 && held.Image2 && held.Image3);
        QVERIFY(held.Image2->left() > held.Image3->left());
    }

    // What each edition gives the player to press, left to right: the caption, or the control's
    // name in brackets for a button that shows a picture instead.
    void buttonsOfEachEdition_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("buttons");
        const QString full = "Умереть Спать Ходить Играть Робот Кормить Лечить Выход";
        const QString noMedicine = "Умереть Спать Ходить Играть Робот Кормить Выход";
        // clang-format off
        QTest::newRow("Mimzel10") << "Mimzel10" << full;
        QTest::newRow("Mimzel9") << "Mimzel9" << full;
        QTest::newRow("Mimzel8") << "Mimzel8" << noMedicine;
        QTest::newRow("Mimzel7") << "Mimzel7" << noMedicine;
        QTest::newRow("Mimzel6") << "Mimzel6" << "Кормить Спать Ходить Робот Выход";
        QTest::newRow("Mimzel5") << "Mimzel5" << "Кормить Спать Ходить Выход";
        QTest::newRow("Mimzel34") << "Mimzel34" << "(B_death) (B_Sleep) (B_Go) (B_eat) Выход";
        QTest::newRow("Mimzel2") << "Mimzel2" << "Умереть Спать Ходить Выход";
        QTest::newRow("Mimzel1") << "Mimzel1" << "Выход";
        // clang-format on
    }
    void buttonsOfEachEdition() {
        QFETCH(QString, edition);
        QFETCH(QString, buttons);
        Fixture f{edition.toStdString()};
        f.start();
        QList<QPushButton*> shown = testing::widgetOf(f.mainWindow())->findChildren<QPushButton*>();
        std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
        QStringList seen;
        for (const QPushButton* button : shown) {
            QVERIFY(button->isVisible() && button->isEnabled());
            seen << (button->text().isEmpty() ? "(" + button->objectName() + ")" : button->text());
        }
        QCOMPARE(seen.join(' '), buttons);
    }

    void exitEndsTheProgram_data() {
        QTest::addColumn<Scene>("scene");
        for (Scene scene :
             {Scene::hatching, Scene::walking, Scene::sleeping, Scene::foodWindowOpen, Scene::robotOnItsWay})
            QTest::newRow(nameOf(scene)) << scene;
    }
    void exitEndsTheProgram() {
        QFETCH(Scene, scene);
        Fixture f{"Mimzel10"};
        QVERIFY(bringTo(f, scene));
        f.advance(300);
        game::Form2* food = f.game().foodWindow();
        QCOMPARE(food != nullptr, scene == Scene::foodWindowOpen);
        if (food)
            QVERIFY(food->window().visible());
        const std::string state = f.game().state.State;

        f.click("Command1");
        QCOMPARE(f.host.quitStatus, 0);
        QVERIFY(f.host.messages.empty());
        QVERIFY(!testing::widgetOf(f.window())->isVisible());
        if (food)
            QVERIFY(!food->window().visible());
        const float petLeft = f.game().controls.Image1->left();
        const float robotLeft = f.game().controls.Im_robot->left();
        f.advance(10000);
        QCOMPARE(f.game().state.State, state);
        QCOMPARE(f.game().controls.Image1->left(), petLeft);
        QCOMPARE(f.game().controls.Im_robot->left(), robotLeft);
    }

    // In the falling-objects game every button is off, "Выход" too: its click does nothing.
    void exitIsOffDuringTheGame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.click("B_play");
        f.click("Command1");
        QCOMPARE(f.host.quitStatus, -1);
        QVERIFY(testing::widgetOf(f.window())->isVisible());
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
        testing::widgetOf(f.window())->close();
        QCOMPARE(f.host.quitStatus, 0);
        QVERIFY(f.host.messages.empty());
        QVERIFY(!f.window().visible());
        if (foodOpen)
            QVERIFY(!f.game().foodWindow()->window().visible());
        const float left = f.game().controls.Image1->left();
        f.advance(5000);
        QCOMPARE(f.game().controls.Image1->left(), left);
    }
};

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
