// Screen readers: every control of every edition has a name in Russian, a caption's words or,
// for the pictures, shapes, lines and sliders, the name its layout gives it; the sliders are
// named as their labels read and keep their layouts' tooltips. The windows are windows; a picture
// that answers a click offers it as the "press" action; what stands outside its window is not
// showing.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QTest>

#include <algorithm>

#include "EditionWindows.h"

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
        row("Mimzel10", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel6", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel5", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel34", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel2", "Mimzel1", "Image1", "Питомец", QAccessible::Graphic); // its window's own name
        row("Mimzel1", "Form1", "Image1", "Питомец", QAccessible::Graphic);
        row("Mimzel10", "Form2", "Image1", "Кастрюля", QAccessible::Graphic);
        row("Mimzel10", "Form2", "Image2", "Десерт", QAccessible::Graphic);
        row("Mimzel10", "Form2", "Image3", "Бутылка", QAccessible::Graphic);
        row("Mimzel10", "Form1", "Image4", "Первая жизнь", QAccessible::Graphic);
        row("Mimzel10", "Form1", "Image5", "Вторая жизнь", QAccessible::Graphic);
        row("Mimzel10", "Form1", "Image6", "Третья жизнь", QAccessible::Graphic);
        row("Mimzel8", "Form1", "Image4", "Первая жизнь", QAccessible::Graphic);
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

    // A picture offers "press" exactly when it answers a click, and "press" is that click.
    void picturesThatAnswerAClickOfferPress_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("offered");
        const auto row = [](const char* window, const char* control, bool offered) {
            QTest::addRow("%s.%s", window, control) << window << control << offered;
        };
        row("Form1", "Image1", true);
        row("Form1", "Image4", true);
        row("Form1", "Image5", true);
        row("Form1", "Image6", true);
        row("Form2", "Image1", true);
        row("Form2", "Image2", true);
        row("Form2", "Image3", true);
        row("Form1", "Im_sun", false);
        row("Form1", "Im_robot", false);
        row("Form1", "I4", false);
        row("Form1", "Shape1", false);
    }
    void picturesThatAnswerAClickOfferPress() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, offered);
        testing::Fixture f{"Mimzel10"};
        QWidget* c = testing::controlOf(f, window, control);
        QVERIFY(c);
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(c)->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()), offered);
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
        f.game().State = "D";
        QAccessible::queryAccessibleInterface(c)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(QString::fromStdString(f.game().State), state);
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
