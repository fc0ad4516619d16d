// The food window from the keyboard: it opens with the pot in focus, Tab and Shift+Tab go round
// the three foods, and Space or Return on one chooses it exactly as a click on it does.
#include <QTest>
#include <QWidget>

#include "support/Checks.h"
#include "support/Fixture.h"

using testing::Fixture;
using testing::qs;

namespace {

tk::Window& food(Fixture& f) { return f.game().foodWindow()->window(); }

// A key as the screen delivers it: to whatever holds the food window's focus.
void pressInFood(Fixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = food(f).widget();
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

// Everything a choice can change, read after it and the main tick that follows.
QStringList outcome(Fixture& f) {
    auto& g = f.game();
    f.advance(1000);
    return {qs(g.State),
            qs(g.FoodKind),
            QString::number(g.Satiety),
            food(f).visible() ? "shown" : "hidden",
            QString::number(g.Timer1->intervalMs()),
            qs(f.petPicture()),
            qs(f.picture("Im_food"))};
}

// A hungry pet walking, its food window open.
void openFood(Fixture& f) {
    f.start();
    f.advance(4500);
    f.game().Satiety = 40;
    f.click("B_food");
}

} // namespace

class FoodKeysTest : public QObject {
    Q_OBJECT

private slots:
    void tabGoesRoundTheFoods() {
        Fixture f{"Mimzel10"};
        openFood(f);
        QCOMPARE(qs(food(f).focusedControl()), QString("Image1"));
        for (const char* next : {"Image2", "Image3", "Image1"}) {
            pressInFood(f, Qt::Key_Tab);
            QCOMPARE(qs(food(f).focusedControl()), QString(next));
        }
        pressInFood(f, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(qs(food(f).focusedControl()), QString("Image3"));
    }

    void keysChooseAsTheClickDoes_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<Qt::Key>("key");
        for (const auto& [image, tabs] : {std::pair{"Image1", 0}, {"Image2", 1}, {"Image3", 2}})
            for (const auto& [keyName, key] : {std::pair{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}})
                QTest::addRow("%s with %s", image, keyName) << image << tabs << key;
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

    // The main window's pictures stay out of the keyboard's way: the arrows are the pet's.
    void mainWindowPicturesTakeNoFocus() {
        Fixture f{"Mimzel10"};
        f.start();
        for (const char* image : {"Image1", "Image4", "Image5", "Image6"})
            QCOMPARE(f.window().image(image).widget()->focusPolicy(), Qt::NoFocus);
    }
};

QTEST_MAIN(FoodKeysTest)
#include "FoodKeysTest.moc"
