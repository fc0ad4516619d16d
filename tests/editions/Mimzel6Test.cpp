// Mimzel6's own rules: its smaller window; a stretched pet that turns by its fixed width of 1095;
// a stretched 720-twip food; a stretched robot that starts every trip at -500, turns with its
// right edge and stays at -700 in view; buttons for walking and sleep that touch nothing else;
// and no death, no click on the pet and no arrow keys.
#include <QTest>
#include <QWidget>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::holdPetAt;
using testing::twipsOf;

namespace {

// The picture's name carries its folder, as the comparisons with BasePath show, so it is cut to
// the file name before tests look at the "FR" or "FL" prefix.
std::string robotPicture(Fixture& f) { return testing::fileName(f.game().Im_robot->picture().name()); }

// Robot ticks until it has turned; the robot's left on the tick that turned it.
float walkRobotUntilTurn(Fixture& f) {
    // The robot steps on the same tick that turns it, so its left is saved before each tick and
    // the value from before the turning one is returned. A robot already heading out returns its
    // present left with no time passed. The cap of 100 ticks makes a robot that never turns fail
    // the caller's comparison instead of looping forever.
    auto& g = f.game();
    float before = g.Im_robot->left();
    for (int tick = 0; g.RobotStep > 0 && tick < 100; ++tick) {
        before = g.Im_robot->left();
        f.advance(150);
    }
    return before;
}

} // namespace

// QTest runs each private slot as a test, once per row where a slot with the same name plus
// "_data" exists. Every run builds its own Fixture, so times such as 4400 count from a fresh start
// and nothing carries over between rows.
class Mimzel6Test : public QObject {
    Q_OBJECT

private slots:
    // Places are in twips and the control column is the widget's object name. The Russian row
    // names are labels only; the button captions are not compared.
    void layout_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<bool>("visible");
        QTest::newRow("Робот") << "B_robot" << QRect(3360, 4080, 975, 375) << true;
        QTest::newRow("Ходить") << "B_go" << QRect(2280, 4080, 975, 375) << true;
        QTest::newRow("Выход") << "Command1" << QRect(6120, 4080, 975, 375) << true;
        QTest::newRow("Спать") << "B_Sleep" << QRect(1200, 4080, 975, 375) << true;
        QTest::newRow("Кормить") << "B_food" << QRect(120, 4080, 975, 375) << true;
        // The right edge, 240 + 1215 = 1455, is the left turning line in turnsByFixedWidth_data,
        // so moving this tree means changing those rows too.
        QTest::newRow("left tree") << "Image3" << QRect(240, 2160, 1215, 1575) << true;
        QTest::newRow("robot, hidden") << "Im_robot" << QRect(1440, 2760, 960, 960) << false;
        QTest::newRow("sun") << "Im_sun" << QRect(4320, 240, 480, 480) << true;
        QTest::newRow("food, hidden") << "Im_food" << QRect(2880, 3000, 720, 720) << false;
        QTest::newRow("right tree") << "Image2" << QRect(5760, 2280, 1215, 1470) << true;
        QTest::newRow("stretched egg") << "Image1" << QRect(3720, 2760, 1095, 990) << true;
    }
    void layout() {
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        QFETCH(bool, visible);
        Fixture f{"Mimzel6"};
        f.start();
        QWidget* widget = f.window().widget()->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(twipsOf(widget), twips);
        QCOMPARE(widget->isVisible(), visible);
        // Widget sizes are in pixels at 15 twips each, which makes the window 484 by 307.
        QCOMPARE(f.window().widget()->size(), QSize(7260 / 15, 4605 / 15));
    }

    void controlsItLacks() {
        Fixture f{"Mimzel6"};
        f.start();
        for (const char* name : {"B_death", "B_play", "B_med", "I4", "I5", "I6", "Image4", "Image5", "Image6", "Shape1",
                                 "Slider1", "Slider2", "Label1", "Label2"})
            QVERIFY2(!f.window().widget()->findChild<QWidget*>(name), name);
        for (const char* name : {"Timer3", "Timer4", "Timer5"})
            QVERIFY2(!f.window().findTimer(name), name);
    }

    // One walking tick from a pet placed at the given left and heading.
    void turnsByFixedWidth_data() {
        QTest::addColumn<float>("left");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stepAfter");
        QTest::newRow("1456: not yet at the left tree") << 1456.0f << -100 << -100;
        QTest::newRow("1455 = 240 + 1215: turns") << 1455.0f << -100 << 100;
        QTest::newRow("1420, where it comes from the egg: turns") << 1420.0f << -100 << 100;
        QTest::newRow("4664: not yet at the right tree") << 4664.0f << 100 << 100;
        QTest::newRow("4665 = 5760 - 1095: turns") << 4665.0f << 100 << -100;
        QTest::newRow("5000: a 480-wide picture would walk on") << 5000.0f << 100 << -100;
    }
    void turnsByFixedWidth() {
        QFETCH(float, left);
        QFETCH(int, step);
        QFETCH(int, stepAfter);
        Fixture f{"Mimzel6"};
        f.start();
        // The pet is already walking by now, so the left and step set below are first read by the
        // tick 200 ms later. Setting them before hatching ended would test nothing, which the
        // check for "G" guards against.
        f.advance(4400);
        auto& g = f.game();
        QCOMPARE(g.State, std::string("G"));
        g.Image1->setLeft(left);
        g.Step = step;
        f.advance(200);
        QCOMPARE(g.Step, stepAfter);
        // The turn is decided before the step, so the turning tick already moves the new way: 1455
        // becomes 1555, and 4665 becomes 4565.
        QCOMPARE(g.Image1->left(), left + static_cast<float>(stepAfter));
        QCOMPARE(g.Image1->width(), 1095.0f);
        QCOMPARE(f.petPicture().substr(0, 1), std::string(stepAfter < 0 ? "L" : "R"));
    }

    // From the egg the pet walks between 1420 and 4720, turning on the ticks that find them.
    void walksBetweenTheTrees() {
        Fixture f{"Mimzel6"};
        f.start();
        f.advance(4200);
        auto& g = f.game();
        // Holds the pet's left from before each turning tick. Going left from 3720 in steps of
        // 100, 1520 is still right of 1455, so the turn comes at 1420; going right, 4620 is short
        // of 4665, so it comes at 4720.
        std::vector<float> turnedAt;
        for (int tick = 0; tick < 200; ++tick) {
            const float before = g.Image1->left();
            const int step = g.Step;
            f.advance(200);
            if (g.Step != step)
                turnedAt.push_back(before);
        }
        // Without this a pet that never turned would pass, since the loop below would have nothing
        // to compare. A leg between turns is (4720 - 1420) / 100 = 33 ticks, so 200 ticks hold
        // several.
        QVERIFY(turnedAt.size() >= 4);
        for (std::size_t i = 0; i < turnedAt.size(); ++i)
            QCOMPARE(turnedAt[i], i % 2 == 0 ? 1420.0f : 4720.0f);
    }

    void stretchedFoodBesidePet() {
        Fixture f{"Mimzel6"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_food");
        tk::Window& food = g.foodWindow()->window();
        // The food window opens directly below the main window; only its top is checked.
        QCOMPARE(food.top(), f.window().top() + f.window().height());
        f.clickFood("Image1");
        QCOMPARE(g.State, std::string("E"));
        const float petLeft = g.Image1->left();
        for (int frame = 1; frame <= 9; ++frame) {
            f.advance(1000);
            // Eight ticks show frames 1 to 8 with the food in view. The ninth sets the frame back
            // to 0, hides the food without moving it and returns the pet to walking.
            QCOMPARE(g.Frame, frame == 9 ? 0 : frame);
            QCOMPARE(g.Image1->left(), petLeft);
            QCOMPARE(g.Im_food->left(), petLeft - 720);
            QCOMPARE(g.Im_food->width(), 720.0f);
            QCOMPARE(g.Im_food->visible(), frame < 9);
        }
        QCOMPARE(g.State, std::string("G"));
    }

    // The robot's left on the tick that turns it: the first at which left + 960 >= the pet's left.
    void robotTrip_data() {
        QTest::addColumn<float>("petLeft");
        QTest::addColumn<float>("turningLeft");
        // Starting at -500 in steps of 100, the robot's right edge passes 3660 and then 3760. A
        // pet at 3720 is first reached at 3760, when the robot's left is 2800.
        QTest::newRow("pet where it hatched") << 3720.0f << 2800.0f;
        QTest::newRow("right edge meets the pet exactly") << 3760.0f << 2800.0f;
        // 2800 + 960 = 3760 is still less than 3761, so the robot goes on to 2900 before it turns.
        QTest::newRow("one twip short waits a tick") << 3761.0f << 2900.0f;
    }
    void robotTrip() {
        QFETCH(float, petLeft);
        QFETCH(float, turningLeft);
        Fixture f{"Mimzel6"};
        f.start();
        auto& g = f.game();
        // The turning point depends on the pet's left, so the pet must stay put for the whole
        // trip; a walking pet would make the expected left depend on timing.
        holdPetAt(f, petLeft);
        f.advance(3000);
        QVERIFY(!g.Im_robot->visible());
        // Before the first click the robot keeps its laid-out place. The click itself puts it at
        // -500, with no tick needed.
        QCOMPARE(g.Im_robot->left(), 1440.0f);

        f.click("B_robot");
        QCOMPARE(g.Im_robot->left(), -500.0f);
        QVERIFY(g.Im_robot->visible());
        f.advance(150);
        QCOMPARE(g.Im_robot->left(), -400.0f);
        QCOMPARE(g.Im_robot->picture().name(), g.BasePath + "FR1.bmp");

        QCOMPARE(walkRobotUntilTurn(f), turningLeft);
        // The helper returns the left from before the turn, while the robot has already taken its
        // first step back: 2800 gives 2700 here.
        QCOMPARE(g.Im_robot->left(), turningLeft - 100);
        QCOMPARE(g.Im_robot->width(), 960.0f);
        QCOMPARE(robotPicture(f).substr(0, 2), std::string("FL"));
        // Meeting the robot leaves the pet's state as it was.
        QCOMPARE(g.State, std::string("S"));

        // Out: -500 is not past the edge, -600 is; the tick that finds it still steps to -700.
        while (g.Im_robot->left() > -500)
            f.advance(150);
        QCOMPARE(g.Im_robot->left(), -500.0f);
        f.advance(150);
        QCOMPARE(g.Im_robot->left(), -600.0f);
        QVERIFY(g.Timer2->enabled());
        f.advance(150);
        QCOMPARE(g.Im_robot->left(), -700.0f);
        QVERIFY(!g.Timer2->enabled());
        // Long enough for 20 robot ticks, so a timer still running would have moved it.
        f.advance(3000);
        QCOMPARE(g.Im_robot->left(), -700.0f);
        // At -700 its right edge is at -700 + 960 = 260, inside the window, so the robot is
        // neither hidden nor fully out.
        QVERIFY(g.Im_robot->visible());

        // The next trip starts at -500 again.
        f.click("B_robot");
        QCOMPARE(g.Im_robot->left(), -500.0f);
        f.advance(150);
        QCOMPARE(g.Im_robot->left(), -400.0f);
        QCOMPARE(robotPicture(f).substr(0, 2), std::string("FR"));
    }

    void robotClickWhileWalkingOut() {
        Fixture f{"Mimzel6"};
        f.start();
        auto& g = f.game();
        holdPetAt(f, 3720);
        f.click("B_robot");
        QCOMPARE(walkRobotUntilTurn(f), 2800.0f);
        // The turning tick left it at 2700, and five more steps of 100 bring it to 2200.
        f.advance(5 * 150);
        QCOMPARE(g.Im_robot->left(), 2200.0f);
        f.click("B_robot");
        QCOMPARE(g.Im_robot->left(), -500.0f);
        // The click must reset the direction as well as the place; with the step still negative
        // the robot would walk out again from -500.
        QCOMPARE(g.RobotStep, 100);
        f.advance(150);
        QCOMPARE(g.Im_robot->left(), -400.0f);
        QCOMPARE(robotPicture(f).substr(0, 2), std::string("FR"));
        // The second trip turns where the first did, so nothing of the interrupted one remains.
        QCOMPARE(walkRobotUntilTurn(f), 2800.0f);
    }

    void goAndSleepButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("sky");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("intervalMs");
        QTest::newRow("Ходить") << "B_go" << "sun.ico" << "G" << 200;
        QTest::newRow("Спать") << "B_Sleep" << "moon02.ico" << "S" << 1000;
    }
    void goAndSleepButtons() {
        QFETCH(QString, button);
        QFETCH(QString, sky);
        QFETCH(QString, state);
        QFETCH(int, intervalMs);
        Fixture f{"Mimzel6"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_food");
        f.clickFood("Image3");
        f.advance(1000); // the first frame of the bottle: the food shows
        QVERIFY(g.Im_food->visible());
        f.click("B_robot");
        // Three robot ticks, yet less than the 1000 ms of an eating tick, so the frame saved next
        // is still the one the food appeared with.
        f.advance(450);
        const int frame = g.Frame;

        f.click(button.toStdString());
        QCOMPARE(g.Im_sun->picture().name(), g.BasePath + sky.toStdString());
        QCOMPARE(QString::fromStdString(g.State), state);
        QCOMPARE(g.Timer1->intervalMs(), intervalMs);
        QVERIFY(g.Timer1->enabled());
        // Neither button ends the meal's display: the frame count and the visible food stay as the
        // last eating tick left them.
        QCOMPARE(g.Frame, frame);
        QVERIFY(g.Im_food->visible());
        // The robot walks on.
        QVERIFY(g.Timer2->enabled());
        const float robotLeft = g.Im_robot->left();
        // One robot tick, but shorter than both the 200 and 1000 ms intervals, so no main tick
        // interferes. The robot goes from -200 to -100, far from the pet, and cannot be turning.
        f.advance(150);
        QCOMPARE(g.Im_robot->left(), robotLeft + 100);
    }

    // Neither a click on the pet nor an arrow key does anything.
    void petClickAndKeysIgnored_data() {
        QTest::addColumn<bool>("asleep");
        // A key of 0 marks the rows that click on the pet instead of pressing a key.
        QTest::addColumn<int>("key");
        QTest::newRow("click on the walking pet") << false << 0;
        QTest::newRow("click on the sleeping pet") << true << 0;
        QTest::newRow("right arrow with no focus") << false << int(Qt::Key_Right);
        QTest::newRow("left arrow with no focus") << false << int(Qt::Key_Left);
    }
    void petClickAndKeysIgnored() {
        QFETCH(bool, asleep);
        QFETCH(int, key);
        Fixture f{"Mimzel6"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        if (asleep) {
            f.click("B_Sleep");
            // One full sleep tick, so that the picture saved below is one shown asleep and not the
            // last walking one.
            f.advance(1000);
        }
        // The pet is still heading left at this point, so a left arrow that worked would change
        // nothing visible. Heading it right first makes such a change show up in the step.
        if (key == Qt::Key_Left)
            g.Step = 100;
        const std::string state = g.State;
        const std::string picture = f.petPicture();
        const int step = g.Step;
        const int interval = g.Timer1->intervalMs();
        if (key == 0) {
            f.click("Image1");
        } else {
            // With the focus on a button the key would go there, and the test would pass without
            // the window ever receiving it.
            f.window().widget()->setFocus();
            QVERIFY(f.window().focusedControl().empty());
            f.press(key);
        }
        // No time passes between the saved values and these checks, so any difference could come
        // only from the click or the key.
        QCOMPARE(g.State, state);
        QCOMPARE(f.petPicture(), picture);
        QCOMPARE(g.Step, step);
        QCOMPARE(g.Timer1->intervalMs(), interval);
        QVERIFY(!f.host.ended());
    }
};

// Supplies main() for this test program. The .moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file; without it the class's meta-object code would be missing at
// link time.
QTEST_MAIN(Mimzel6Test)
#include "Mimzel6Test.moc"
