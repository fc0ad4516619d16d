// The game from the keyboard. The food window opens with the first food in focus, Tab and
// Shift+Tab go round the foods of the food table, and Space or Return on one chooses it exactly as a click on it does; the
// focus frame shows only once the keys have moved the focus. In the main window Tab reaches the
// pet and the lives icons too, and Space or Return on them is their click.
#include <QImage>
#include <QTest>
#include <QWidget>

#include "game/Foods.h"
#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::Fixture;
using testing::qs;

namespace {

tk::Window& food(Fixture& f) { return f.game().foodWindow()->window(); }

// A key as the screen delivers it: to whatever holds the food window's focus.
void pressInFood(Fixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = testing::widgetOf(food(f));
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

// The picture wears the focus frame: a line of its edge in the highlight colour.
bool wearsFrame(QWidget* picture) {
    const QImage shown = picture->grab().toImage();
    const QColor highlight = picture->palette().color(QPalette::Highlight);
    for (int x = 0; x < shown.width(); ++x)
        if (shown.pixelColor(x, 0) != highlight)
            return false;
    return true;
}

// Everything a choice can change, read after it and the main tick that follows.
QStringList outcome(Fixture& f) {
    auto& g = f.game();
    f.advance(1000);
    return {qs(g.state.State),
            qs(g.state.FoodKind),
            QString::number(g.state.Satiety),
            food(f).visible() ? "shown" : "hidden",
            QString::number(g.controls.Timer1->intervalMs()),
            qs(f.petPicture()),
            qs(f.picture("Im_food"))};
}

// A food as a message names it: its image and kind, and what a screen reader says for it.
QString foodName(const game::Food& food) {
    return QStringLiteral("%1 (the food \"%2\", %3)")
        .arg(food.image, qs(std::string(food.kind)), QString::fromUtf8(food.spoken));
}

// A hungry pet walking, its food window open.
void openFood(Fixture& f) {
    f.start();
    f.advance(4500);
    f.game().state.Satiety = 40;
    f.click("B_food");
}

} // namespace

class FoodKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Tab goes from each food of the food table to the next and from the last to the first;
    // Shift+Tab from the first to the last.
    void tabGoesRoundTheFoods() {
        Fixture f{"Mimzel10"};
        openFood(f);
        const std::size_t foods = std::size(game::kFoods);
        QVERIFY2(qs(food(f).focusedControl()) == game::kFoods[0].image,
                 qPrintable("the window opens with " + qs(food(f).focusedControl()) + " in focus, not with " +
                            foodName(game::kFoods[0])));
        for (std::size_t i = 0; i < foods; ++i) {
            const game::Food& from = game::kFoods[i];
            const game::Food& next = game::kFoods[(i + 1) % foods];
            pressInFood(f, Qt::Key_Tab);
            QVERIFY2(qs(food(f).focusedControl()) == next.image,
                     qPrintable("Tab from " + foodName(from) + " went to " + qs(food(f).focusedControl()) +
                                ", not to " + foodName(next)));
        }
        pressInFood(f, Qt::Key_Tab, Qt::ShiftModifier);
        const game::Food& last = game::kFoods[foods - 1];
        QVERIFY2(qs(food(f).focusedControl()) == last.image,
                 qPrintable("Shift+Tab from " + foodName(game::kFoods[0]) + " went to " + qs(food(f).focusedControl()) +
                            ", not to " + foodName(last)));
    }

    void keysChooseAsTheClickDoes_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<Qt::Key>("key");
        int tabs = 0;
        for (const game::Food& food : game::kFoods) {
            for (const auto& [keyName, key] : {std::pair{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}})
                QTest::addRow("%s with %s", qPrintable(foodName(food)), keyName) << food.image << tabs << key;
            ++tabs;
        }
    }
    void keysChooseAsTheClickDoes() {
        QFETCH(QString, image);
        QFETCH(int, tabs);
        QFETCH(Qt::Key, key);
        Fixture clicked{"Mimzel10"};
        openFood(clicked);
        clicked.clickFood(image.toStdString());

        Fixture keyed{"Mimzel10"};
        openFood(keyed);
        for (int i = 0; i < tabs; ++i)
            pressInFood(keyed, Qt::Key_Tab);
        QCOMPARE(qs(food(keyed).focusedControl()), image);
        pressInFood(keyed, key);
        QCOMPARE(outcome(keyed), outcome(clicked));
    }

    // The focus frame shows once the keyboard has moved the focus, not at the window's showing.
    void focusFrameOnlyAfterTheKeyboard() {
        Fixture f{"Mimzel10"};
        openFood(f);
        QWidget* pot = testing::widgetOf(food(f).image("Image1"));
        testing::widgetOf(food(f))->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(testing::widgetOf(food(f))));
        QVERIFY(pot->hasFocus());
        QVERIFY2(!wearsFrame(pot), "framed at the first showing");
        pressInFood(f, Qt::Key_Tab);
        pressInFood(f, Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY2(wearsFrame(pot), "no frame after Tab");
    }

    // The main window's pictures that answer a click come after the buttons in the keyboard
    // order, the lives left to right and then the pet, and none takes the focus from a button.
    void mainWindowTabOrder() {
        Fixture f{"Mimzel10"};
        f.start();
        QStringList order;
        for (int i = 0; i < 13; ++i) {
            order << qs(f.window().focusedControl());
            f.press(Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"B_death", "B_Sleep", "B_Go", "B_play", "B_robot", "B_food", "Command1", "B_med",
                                     "Image4", "Image5", "Image6", "Image1", "B_death"}));
        // The arrows go round the buttons only.
        testing::setFocus(f.window().button("B_death"));
        f.press(Qt::Key_Left);
        QCOMPARE(qs(f.window().focusedControl()), QString("B_med"));
    }

    // While the game has disabled the buttons no control holds the focus, so the arrows steer the
    // pet; when they are enabled again, at the game's end or by a knock-out, the focus stays with
    // nobody, and after a revival by the pet the arrows still steer it. The first Tab gives a
    // control the focus and shows the focus frame.
    void arrowsSteerAfterTheGame_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::addColumn<bool>("knockOut");
        QTest::newRow("started with a click, to its end") << false << false;
        QTest::newRow("started with Space, to its end") << true << false;
        QTest::newRow("started with a click, a knock-out and a revival") << false << true;
        QTest::newRow("started with Space, a knock-out and a revival") << true << true;
    }
    void arrowsSteerAfterTheGame() {
        QFETCH(bool, byKeys);
        QFETCH(bool, knockOut);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        if (byKeys) {
            testing::setFocus(f.window().button("B_play"));
            f.press(Qt::Key_Space);
        } else {
            f.click("B_play");
        }
        QCOMPARE(qs(g.state.State), QString("P"));
        QCOMPARE(qs(f.window().focusedControl()), QString());
        f.press(Qt::Key_Right);
        QCOMPARE(g.state.Step, 100);
        if (knockOut) {
            // The clock falls on the pet: it is knocked out, and the buttons come back.
            g.controls.I4->setLeft(g.controls.Image1->left());
            g.controls.I4->setTop(g.controls.Image1->top() - 20);
            f.advance(50);
            QVERIFY(!g.controls.Timer1->enabled());
            QVERIFY(testing::enabled(f.window().button("B_play")));
            QCOMPARE(qs(f.window().focusedControl()), QString());
            f.click("Image1");
            QCOMPARE(qs(g.state.State), QString("G"));
            QVERIFY(g.controls.Timer4->enabled()); // the game still runs
        } else {
            f.advance(20000);
            QVERIFY(testing::enabled(f.window().button("B_play")));
        }
        QCOMPARE(qs(f.window().focusedControl()), QString());
        f.press(Qt::Key_Left);
        QCOMPARE(g.state.Step, -100);
        f.press(Qt::Key_Right);
        QCOMPARE(g.state.Step, 100);
        const float left = g.controls.Image1->left();
        f.advance(200);
        QCOMPARE(g.controls.Image1->left(), left + 100);

        QWidget* window = testing::widgetOf(f.window());
        window->setAttribute(Qt::WA_KeyboardFocusChange, false);
        f.press(Qt::Key_Tab);
        QCOMPARE(qs(f.window().focusedControl()), QString("B_death")); // the first in the tab order
        QVERIFY(window->testAttribute(Qt::WA_KeyboardFocusChange));
        f.press(Qt::Key_Left);
        QCOMPARE(g.state.Step, 100); // the arrows now go round the buttons
    }

    // Space or Return on a focused picture of the main window is its click: a dead pet comes
    // back, a lives icon hatches the pet again.
    void mainWindowPicturesByKeys_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<Qt::Key>("key");
        for (const char* image : {"Image1", "Image4", "Image5", "Image6"})
            for (const auto& [keyName, key] : {std::pair{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}})
                QTest::addRow("%s with %s", image, keyName) << image << key;
    }
    void mainWindowPicturesByKeys() {
        QFETCH(QString, image);
        QFETCH(Qt::Key, key);
        const auto dead = [](Fixture& f) {
            f.start();
            f.advance(4500);
            f.click("B_death");
            f.advance(1000);
        };
        const auto after = [](Fixture& f) {
            auto& g = f.game();
            QStringList seen{qs(g.state.State), QString::number(g.state.Lives),
                             QString::number(g.controls.Timer1->intervalMs()),
                             g.controls.Timer1->enabled() ? "ticking" : "stopped", qs(f.petPicture())};
            for (const char* lives : {"Image4", "Image5", "Image6"})
                seen << (testing::visible(f.window().image(lives)) ? "shown" : "hidden");
            f.advance(1000);
            seen << qs(g.state.State) << qs(f.petPicture());
            return seen;
        };
        Fixture clicked{"Mimzel10"};
        dead(clicked);
        clicked.click(image.toStdString());

        Fixture keyed{"Mimzel10"};
        dead(keyed);
        for (int i = 0; i < 12 && qs(keyed.window().focusedControl()) != image; ++i)
            keyed.press(Qt::Key_Tab);
        QCOMPARE(qs(keyed.window().focusedControl()), image);
        keyed.press(key);
        QCOMPARE(after(keyed), after(clicked));
        QVERIFY(after(keyed) != QStringList());
    }
};

QTEST_MAIN(FoodKeysTest)
#include "FoodKeysTest.moc"
