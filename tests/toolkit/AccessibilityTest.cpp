// Screen readers: every control of every edition has a name in Russian, a caption's words or,
// for the pictures, shapes, lines and sliders, the name its layout gives it; the sliders are
// named as their labels read and keep their layouts' tooltips. The windows are windows; a picture
// that answers a click is a button and offers the click as the "press" action, one that answers
// none is a picture; what stands outside its window is not showing.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <map>

#include "EditionWindows.h"
#include "game/Foods.h"

namespace {

QString spokenName(QWidget* control) {
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(control);
    return said ? said->text(QAccessible::Name) : QString();
}

// The controls of a window are the widgets its layout made, each named after its row.
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->objectName().isEmpty())
            controls << c;
    return controls;
}

// The drawn controls of a window: pictures, shapes and lines, the widgets of no class of Qt's own.
QList<QWidget*> drawnOf(QWidget* window) {
    QList<QWidget*> drawn;
    for (QWidget* c : controlsOf(window))
        if (c->metaObject() == &QWidget::staticMetaObject)
            drawn << c;
    return drawn;
}

// The food window's pictures, "Form2.<image>", one for each food of the food table.
QStringList foodPictures() {
    QStringList pictures;
    for (const game::Food& food : game::kFoods)
        pictures << "Form2." + QString(food.image);
    return pictures;
}

// What a picture of a row stands for, for a message: the food it offers, or its spoken name.
QString whatItIs(const QString& window, const QString& control, QWidget* widget) {
    for (const game::Food& food : game::kFoods)
        if (window == "Form2" && control == food.image)
            return QStringLiteral("the food \"%1\", %2")
                .arg(QString::fromUtf8(food.kind.data(), food.kind.size()), QString::fromUtf8(food.spoken));
    return spokenName(widget);
}

// The pictures that answer a click, as "window.control", in each edition: the pet where a click
// revives it, the lives icons, the foods.
const std::map<QString, QStringList>& clickablePictures() {
    static const QStringList full =
        QStringList{"Form1.Image1", "Form1.Image4", "Form1.Image5", "Form1.Image6"} + foodPictures();
    static const std::map<QString, QStringList> pictures{
        {"Mimzel10", full},
        {"Mimzel9", full},
        {"Mimzel8", full},
        {"Mimzel7", QStringList{"Form1.Image1"} + foodPictures()},
        {"Mimzel6", foodPictures()},
        {"Mimzel5", foodPictures()},
        {"Mimzel34", {"Form1.Image1"}},
    };
    return pictures;
}

bool isRussian(const QString& words) {
    return !words.isEmpty() &&
           std::any_of(words.begin(), words.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasARussianName_data() { testing::everyEditionsControls(controlsOf); }
    void everyControlHasARussianName() {
        const testing::RowControl row;
        QVERIFY(row.widget);
        const QString name = spokenName(row.widget);
        QVERIFY2(isRussian(name), qPrintable("named \"" + name + "\""));
    }

    // The controls that show no words of their own.
    void picturesAreNamed_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const auto row = [](const char* edition, const char* window, const char* control, const char* name,
                            QAccessible::Role role) {
            QTest::addRow("%s %s.%s", edition, window, control)
                << edition << window << control << QString::fromUtf8(name) << role;
        };
        row("Mimzel10", "Form1", "Image1", "Питомец", QAccessible::Button);
        row("Mimzel6", "Form1", "Image1", "Питомец", QAccessible::Graphic); // a click does not revive it
        row("Mimzel5", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel34", "Form1", "Image1", "Питомец", QAccessible::Button);
        row("Mimzel2", "Mimzel1", "Image1", "Питомец", QAccessible::Graphic); // its window's own name
        row("Mimzel1", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel10", "Form2", "Image1", "Кастрюля", QAccessible::Button);
        row("Mimzel10", "Form2", "Image2", "Десерт", QAccessible::Button);
        row("Mimzel10", "Form2", "Image3", "Бутылка", QAccessible::Button);
        row("Mimzel10", "Form1", "Image4", "Первая жизнь", QAccessible::Button);
        row("Mimzel10", "Form1", "Image5", "Вторая жизнь", QAccessible::Button);
        row("Mimzel10", "Form1", "Image6", "Третья жизнь", QAccessible::Button);
        row("Mimzel8", "Form1", "Image4", "Первая жизнь", QAccessible::Button);
        row("Mimzel34", "Form1", "B_eat", "Кормить", QAccessible::Button);
        row("Mimzel34", "Form1", "B_Go", "Ходить", QAccessible::Button);
        row("Mimzel34", "Form1", "B_Sleep", "Спать", QAccessible::Button);
        row("Mimzel34", "Form1", "B_death", "Умереть", QAccessible::Button);
        row("Mimzel10", "Form1", "Line1", "Земля", QAccessible::Separator);
        row("Mimzel10", "Form1", "Shape1", "Жизни", QAccessible::Graphic);
    }
    void picturesAreNamed() {
        QFETCH(QString, edition);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        testing::Fixture f{edition.toStdString()};
        QWidget* c = testing::controlOf(f, window, control);
        QVERIFY(c);
        QCOMPARE(spokenName(c), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(c)->role(), role);
    }

    // A slider is named as the label above it reads; its tooltip is the layout's.
    void slidersAreNamedByTheirLabels_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tooltip");
        // clang-format off
        QTest::newRow("vigour") << "Slider1" << "Label2" << "bodrost";
        QTest::newRow("satiety") << "Slider2" << "Label1" << "sitost";
        // clang-format on
    }
    void slidersAreNamedByTheirLabels() {
        QFETCH(QString, slider);
        QFETCH(QString, label);
        QFETCH(QString, tooltip);
        testing::Fixture f{"Mimzel10"};
        QWidget* s = testing::controlOf(f, "Form1", slider);
        auto* l = qobject_cast<QLabel*>(testing::controlOf(f, "Form1", label));
        QVERIFY(s && l);
        QCOMPARE(spokenName(s), l->text());
        QCOMPARE(s->toolTip(), tooltip);
    }

    void windowsAreWindows_data() { testing::everyEdition(); }
    void windowsAreWindows() {
        QFETCH(QString, edition);
        testing::Fixture f{edition.toStdString()};
        const QList<QWidget*> windows = testing::windowsOf(f);
        QVERIFY(!windows.isEmpty());
        for (QWidget* w : windows)
            QCOMPARE(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Window);
    }

    // A picture is a button, and offers "press", exactly when it answers a click in its edition;
    // "press" is that click (below). Shapes and lines answer none.
    void picturesThatAnswerAClickAreButtons_data() { testing::everyEditionsControls(drawnOf); }
    void picturesThatAnswerAClickAreButtons() {
        const testing::RowControl row;
        QVERIFY(row.widget);
        const auto listed = clickablePictures().find(testing::RowControl::column("edition"));
        const bool clickable =
            listed != clickablePictures().end() && listed->second.contains(testing::RowControl::column("window") + "." +
                                                                           testing::RowControl::column("control"));
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(row.widget);
        QVERIFY(said);
        const QString what = QStringLiteral("%1 (%2), which %3 a click,")
                                 .arg(testing::RowControl::column("control"),
                                      whatItIs(testing::RowControl::column("window"),
                                               testing::RowControl::column("control"), row.widget),
                                      clickable ? "answers" : "answers no");
        QVERIFY2((said->role() == QAccessible::Button) == clickable,
                 qPrintable(what + (clickable ? " is no button" : " is a button") + " to a screen reader"));
        if (!clickable)
            QVERIFY2(said->role() == QAccessible::Graphic || said->role() == QAccessible::Separator,
                     qPrintable(what + " is neither a picture nor a line to a screen reader"));
        QAccessibleActionInterface* actions = said->actionInterface();
        QVERIFY(actions);
        QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::pressAction()) == clickable,
                 qPrintable(what + (clickable ? " offers no" : " offers the") + " press action"));
    }

    void pressIsTheClick_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("state");
        QTest::newRow("a dead pet comes back") << "Form1"
                                               << "Image1"
                                               << "G";
        QTest::newRow("a lives icon hatches it") << "Form1"
                                                 << "Image5"
                                                 << "B";
        QTest::newRow("the pot feeds it") << "Form2"
                                          << "Image1"
                                          << "E";
        QTest::newRow("the dessert feeds it") << "Form2"
                                              << "Image2"
                                              << "E";
    }
    void pressIsTheClick() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, state);
        testing::Fixture f{"Mimzel10"};
        QWidget* c = testing::controlOf(f, window, control); // opens the food window
        QVERIFY(c);
        f.game().state.State = "D";
        QAccessible::queryAccessibleInterface(c)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(QString::fromStdString(f.game().state.State), state);
        if (window == "Form2")
            QVERIFY(!c->isVisible()); // a choice closes the menu
    }

    // What stands wholly outside its window is not showing: the falling objects above it and the
    // robot before it walks in.
    void outsideTheWindowIsOffscreen_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("outside");
        for (const char* control : {"I4", "I5", "I6", "Im_robot"})
            QTest::newRow(control) << control << true;
        for (const char* control : {"Image1", "Im_sun", "Image4", "Shape1", "Line1"})
            QTest::newRow(control) << control << false;
    }
    void outsideTheWindowIsOffscreen() {
        QFETCH(QString, control);
        QFETCH(bool, outside);
        testing::Fixture f{"Mimzel10"};
        QWidget* c = testing::controlOf(f, "Form1", control);
        QVERIFY(c);
        const QAccessible::State state = QAccessible::queryAccessibleInterface(c)->state();
        QCOMPARE(bool(state.offscreen), outside);
        QVERIFY(!state.invisible);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
