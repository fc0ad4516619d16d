// The food menu: made at the first "Кормить" and stood beside the main window, below it or where the
// window system puts it, as the edition has it; every "Кормить" puts the main tick on 1000 ms; a
// choice adds the food's satiety (where there are vitals), sets "E" and the food and hides the
// window, which comes back where it was, unless closed by its frame.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>

#include "game/Foods.h"
#include "game/Form2.h"
#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::dueOf;
using testing::Fixture;
using testing::qs;

namespace {

tk::Window& food(Fixture& f) { return f.game().foodWindow()->window(); }

// Where a food window asked to stand at frameAt stands: moved in by the least distance where
// its frame would leave the screen.
QPointF onScreen(Fixture& f, QPointF frameAt) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const qreal right = (area.right() + 1) * 15.0 - food(f).width();
    const qreal bottom = (area.bottom() + 1) * 15.0 - food(f).height();
    return QPointF(std::max<qreal>(area.left() * 15.0, std::min(frameAt.x(), right)),
                   std::max<qreal>(area.top() * 15.0, std::min(frameAt.y(), bottom)));
}

int shownFoodWindows() {
    int shown = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        shown += w->objectName() == "Form2" && w->isVisible();
    return shown;
}

} // namespace

class FoodMenuTest : public QObject {
    Q_OBJECT

private slots:
    // The food window of the three foods is 3765 x 2550 twips inside its frame (251 x 170 pixels),
    // and every food of the food table stands within it.
    void sizeOfTheWindow() {
        Fixture f{"Mimzel10"};
        f.start();
        f.click("B_food");
        const QWidget* window = testing::widgetOf(food(f));
        const QSize client = window->size();
        for (const game::Food& food : game::kFoods) {
            const QString name = QStringLiteral("the food \"%1\" (%2, %3)")
                                     .arg(qs(std::string(food.kind)), food.image, QString::fromUtf8(food.spoken));
            const QRect place = window->findChild<QWidget*>(food.image)->geometry();
            QVERIFY2(
                QRect(QPoint(0, 0), client).contains(place),
                qPrintable(QStringLiteral("%1 stands at %2, %3 to %4, %5, outside the food window's %6 x %7 pixels")
                               .arg(name)
                               .arg(place.left())
                               .arg(place.top())
                               .arg(place.right())
                               .arg(place.bottom())
                               .arg(client.width())
                               .arg(client.height())));
            QVERIFY2(QStringList({"K", "C", "B"}).contains(qs(std::string(food.kind))),
                     qPrintable(name + " is not one of the three foods (K, C, B) the window was designed for at "
                                       "3765 x 2550 twips: widened for it, the window's size below wants its new "
                                       "figures"));
        }
        QCOMPARE(client, QSize(251, 170));
    }

    void firstShowing() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        QVERIFY(g.foodWindow() == nullptr);
        f.click("B_food");
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QCOMPARE(dueOf(f, g.controls.Timer1), 5500LL);
        QCOMPARE(qs(g.state.State), QString("G")); // the state goes on
        QVERIFY(g.foodWindow() != nullptr);
        QVERIFY(food(f).visible());
        QCOMPARE(shownFoodWindows(), 1);
    }

    // Where the food window stands: against the main window's right edge (Mimzel10), under it
    // (Mimzel9 to Mimzel6, the other coordinate where the window system puts a new window), or
    // never moved from where the window system puts it (Mimzel5). It is placed at its first
    // showing and again after being closed by its frame, against the main window as it stands
    // then; a choice hides it and the next "Кормить" shows it where it was.
    void place_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("place");
        // clang-format off
        QTest::newRow("Mimzel10: beside") << "Mimzel10" << "beside";
        // clang-format on
        for (const char* edition : {"Mimzel9", "Mimzel8", "Mimzel7", "Mimzel6"})
            // clang-format off
            QTest::newRow(qPrintable(QString(edition) + ": below")) << edition << "below";
        QTest::newRow("Mimzel5: never moved") << "Mimzel5" << "unmoved";
        // clang-format on
    }
    void place() {
        QFETCH(QString, edition);
        QFETCH(QString, place);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(5000);
        // Where the window system puts a food window that nothing moves.
        tk::Window fresh(f.run, game::foodWindowLayout());
        fresh.show();
        const QPointF system(fresh.left(), fresh.top());
        fresh.hide();
        const auto expected = [&] {
            const tk::Window& main = f.window();
            if (place == "beside")
                return onScreen(f, QPointF(main.left() + main.width(), system.y()));
            if (place == "below")
                return onScreen(f, QPointF(system.x(), main.top() + main.height()));
            return system;
        };
        const auto at = [&] { return QPointF(food(f).left(), food(f).top()); };
        f.window().setLeft(3000);
        f.window().setTop(1500);
        f.click("B_food");
        QVERIFY(food(f).visible());
        QCOMPARE(at(), expected());
        if (place != "unmoved")
            QVERIFY(at() != system);

        f.clickFood("Image2");
        QVERIFY(!food(f).visible());
        const QPointF before = at();
        f.window().setLeft(1500);
        f.window().setTop(600);
        f.click("B_food");
        QCOMPARE(at(), before);

        testing::widgetOf(food(f))->close();
        QVERIFY(!food(f).loaded());
        f.click("B_food");
        QVERIFY(food(f).visible());
        QCOMPARE(at(), expected());
        QCOMPARE(shownFoodWindows(), 1);
    }

    // Without vitals (Mimzel9 to Mimzel5) a choice changes no number.
    void choices_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("satiety");
        QTest::addColumn<int>("satietyAfter");
        QTest::addColumn<QString>("foodKind");
        // clang-format off
        QTest::newRow("pot") << "Mimzel10" << "Image1" << 50 << 80 << "K";
        QTest::newRow("pot past 100") << "Mimzel10" << "Image1" << 100 << 130 << "K";
        QTest::newRow("dessert") << "Mimzel10" << "Image2" << 50 << 70 << "C";
        QTest::newRow("bottle leaves satiety") << "Mimzel10" << "Image3" << 50 << 50 << "B";
        QTest::newRow("bottle for a hungry pet") << "Mimzel10" << "Image3" << 20 << 20 << "B";
        // clang-format on
        for (const char* edition : {"Mimzel9", "Mimzel5"}) {
            const QString e(edition);
            QTest::newRow(qPrintable(e + ": pot")) << e << "Image1" << 50 << 50 << "K";
            QTest::newRow(qPrintable(e + ": dessert")) << e << "Image2" << 50 << 50 << "C";
            QTest::newRow(qPrintable(e + ": bottle")) << e << "Image3" << 50 << 50 << "B";
        }
    }
    void choices() {
        QFETCH(QString, edition);
        QFETCH(QString, image);
        QFETCH(int, satiety);
        QFETCH(int, satietyAfter);
        QFETCH(QString, foodKind);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        f.click("B_food");
        f.advance(200);
        g.state.Satiety = satiety;
        g.state.Vigor = 40;
        g.state.Frame = 4;
        const int step = g.state.Step;
        f.clickFood(image.toStdString());
        QCOMPARE(g.state.Satiety, satietyAfter);
        QCOMPARE(int(g.state.Vigor), 40);
        QCOMPARE(g.state.Step, step);
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QCOMPARE(qs(g.state.State), QString("E"));
        QCOMPARE(qs(g.state.FoodKind), foodKind);
        QVERIFY(!food(f).visible());
        QVERIFY(food(f).loaded());
        QCOMPARE(g.state.Frame, 4);
        QCOMPARE(dueOf(f, g.controls.Timer1), 5500LL); // the choice does not restart the countdown
    }

    // Shown again where it stands, also after being moved; the main window moving does not
    // carry it along.
    void reshowKeepsPlace() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        f.click("B_food");
        f.clickFood("Image2");
        food(f).setLeft(1500);
        f.window().setLeft(3000);
        f.advance(3000);
        f.click("B_food");
        QVERIFY(food(f).visible());
        QCOMPARE(food(f).left(), 1500.0f);
        QCOMPARE(shownFoodWindows(), 1);
    }

    // Closed by its frame it is discarded; the next "Кормить" loads it anew, against the main
    // window as that stands then, and its foods still work.
    void closedByFrameIsPlacedAnew() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        f.click("B_food");
        food(f).setLeft(1500);
        testing::widgetOf(food(f))->close();
        QVERIFY(!food(f).loaded());
        QVERIFY(!f.run.ended());
        QCOMPARE(shownFoodWindows(), 0);
        f.window().setLeft(3000);
        f.click("B_food");
        QVERIFY(food(f).loaded());
        QVERIFY(food(f).visible());
        QCOMPARE(food(f).left(), onScreen(f, QPointF(3000.0f + f.window().width(), 0)).x());
        f.clickFood("Image1");
        QCOMPARE(qs(f.game().state.FoodKind), QString("K"));
        QVERIFY(!food(f).visible());
    }

    // "Кормить" while the window is up: the 1000 ms again, no second window, no new place.
    void secondClickWhileShown() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        auto& g = f.game();
        f.click("B_food");
        const game::Form2* first = g.foodWindow();
        food(f).setLeft(2100);
        f.advance(1100); // a walking tick at 5.5 s set 200 ms again
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        f.click("B_food");
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 1000);
        QCOMPARE(g.foodWindow(), first);
        QCOMPARE(shownFoodWindows(), 1);
        QCOMPARE(food(f).left(), 2100.0f);
    }

    // "Играть" disables "Кормить", but a food window already up still takes a choice.
    void choiceDuringTheGame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        f.click("B_food");
        f.click("B_play");
        QVERIFY(!testing::enabled(f.window().button("B_food")));
        f.clickFood("Image2");
        QCOMPARE(qs(f.game().state.State), QString("E"));
        QCOMPARE(qs(f.game().state.FoodKind), QString("C"));
        QVERIFY(!food(f).visible());
    }

    void exitWithFoodWindowOpen() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(4500);
        f.click("B_food");
        f.click("Command1");
        QVERIFY(f.run.ended());
        QCOMPARE(f.run.exitStatus(), 0);
        QCOMPARE(f.host.quitStatus, 0);
        QVERIFY(!f.window().visible());
        QVERIFY(!food(f).visible());
        const int satiety = f.game().state.Satiety;
        f.advance(5000);
        QCOMPARE(f.game().state.Satiety, satiety); // no timer runs any more
    }
};

QTEST_MAIN(FoodMenuTest)
#include "FoodMenuTest.moc"
