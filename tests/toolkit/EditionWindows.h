// Every edition of the build by name, and the windows one shows: for the tests that go through
// every control of every edition.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <functional>

#include "support/Fixture.h"

namespace testing {

inline const QStringList& editions() {
    static const QStringList names = [] {
        QStringList all;
        for (const std::string& name : editionNames())
            all << QString::fromStdString(name);
        return all;
    }();
    return names;
}

// The windows of an edition on the screen once started, with its food window opened where it
// has one.
inline QList<QWidget*> windowsOf(Fixture& f) {
    f.start();
    auto shown = [] {
        QList<QWidget*> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows << w;
        return windows;
    };
    for (QWidget* w : shown())
        if (auto* food = w->findChild<QPushButton*>("B_food"))
            QTest::mouseClick(food, Qt::LeftButton);
    return shown();
}

// A test table with the one column edition, a row per edition.
inline void everyEdition() {
    QTest::addColumn<QString>("edition");
    for (const QString& edition : editions())
        QTest::newRow(qPrintable(edition)) << edition;
}

// The captioned controls of a window: buttons with words and labels.
inline QList<QWidget*> captionedControls(QWidget* window) {
    QList<QWidget*> controls;
    for (QPushButton* b : window->findChildren<QPushButton*>())
        if (!b->text().isEmpty())
            controls << b;
    for (QLabel* l : window->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            controls << l;
    return controls;
}

// The room a captioned control leaves for its words: inside a button's frame, or the label.
inline QRect roomOf(const QWidget* control) {
    if (const auto* b = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
    }
    return control->contentsRect();
}

// A test table of one row per control of every edition's windows, of those that `which` picks,
// with the columns edition, window and control (their object names).
inline void everyEditionsControls(const std::function<QList<QWidget*>(QWidget* window)>& which) {
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    for (const QString& edition : editions()) {
        Fixture f{edition.toStdString()};
        for (QWidget* w : windowsOf(f))
            for (QWidget* c : which(w))
                QTest::addRow("%s %s.%s", qPrintable(edition), qPrintable(w->objectName()), qPrintable(c->objectName()))
                    << edition << w->objectName() << c->objectName();
    }
}

// A control of a window of the started edition, by their object names; nullptr for none.
inline QWidget* controlOf(Fixture& f, const QString& window, const QString& control) {
    for (QWidget* w : windowsOf(f))
        if (w->objectName() == window)
            return w->findChild<QWidget*>(control, Qt::FindDirectChildrenOnly);
    return nullptr;
}

// The control of the current row of a table that everyEditionsControls made, in its edition,
// started, its food window opened.
struct RowControl {
    static QString column(const char* name) {
        return *static_cast<QString*>(QTest::qData(name, qMetaTypeId<QString>()));
    }
    Fixture fixture{column("edition").toStdString()};
    QWidget* widget = controlOf(fixture, column("window"), column("control"));
};

} // namespace testing
