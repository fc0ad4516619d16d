// Every window has a fixed size, so every caption must fit its button or label in the fonts the
// toolkit gives it, on a screen of any scale (CTest runs this at 1, 1.5 and 2), and whatever
// font the desktop prefers. The named fonts need faces of their widths ("Times New Roman" is 84
// pixels wide for "Меню" in the nearest serif face, 65 in one of its own widths).
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include "EditionWindows.h"

namespace {

using testing::captionedControls;
using testing::roomOf;
using testing::windowsOf;

QString captionOf(const QWidget* control) {
    if (const auto* b = qobject_cast<const QPushButton*>(control))
        return b->text();
    return qobject_cast<const QLabel*>(control)->text();
}

} // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

    QFont desktop_;

private slots:
    void initTestCase() { desktop_ = QApplication::font(); }
    void cleanup() {
        QApplication::setFont(desktop_);
        for (const char* className : {"QPushButton", "QLabel"})
            QApplication::setFont(desktop_, className);
    }

    void everyCaptionFits_data() { testing::everyEditionsControls(captionedControls); }
    void everyCaptionFits() {
        const testing::RowControl row;
        const QWidget* c = row.widget;
        QVERIFY(c);
        const QString caption = captionOf(c);
        const QFontMetricsF metrics(c->font(), c);
        const QRect room = roomOf(c);
        const QString said = QString("\"%1\" in %2 %3 px: %4 x %5 in %6 x %7")
                                 .arg(caption, QFontInfo(c->font()).family())
                                 .arg(QFontInfo(c->font()).pixelSize())
                                 .arg(metrics.horizontalAdvance(caption))
                                 .arg(metrics.tightBoundingRect(caption).height())
                                 .arg(room.width())
                                 .arg(room.height());
        QVERIFY2(metrics.horizontalAdvance(caption) <= room.width(), qPrintable(said));
        QVERIFY2(metrics.tightBoundingRect(caption).height() <= room.height(), qPrintable(said));
    }

    // The desktop's choice of font, for every widget or for buttons and labels, changes no
    // caption's font.
    void desktopFontChangesNoCaption_data() {
        QTest::addColumn<QString>("className");
        QTest::newRow("every widget") << QString();
        QTest::newRow("buttons") << "QPushButton";
        QTest::newRow("labels") << "QLabel";
    }
    void desktopFontChangesNoCaption() {
        QFETCH(QString, className);
        QMap<QString, QFont> usual;
        {
            testing::Fixture f{"Mimzel10"};
            for (QWidget* w : windowsOf(f))
                for (QWidget* c : captionedControls(w))
                    usual[w->objectName() + "." + c->objectName()] = c->font();
        }
        QVERIFY(!usual.isEmpty());
        QApplication::setFont(QFont("DejaVu Serif", 14), className.isEmpty() ? nullptr : qPrintable(className));
        testing::Fixture f{"Mimzel10"};
        int seen = 0;
        for (QWidget* w : windowsOf(f))
            for (QWidget* c : captionedControls(w)) {
                const QString name = w->objectName() + "." + c->objectName();
                QVERIFY2(usual.contains(name), qPrintable(name));
                QCOMPARE(c->font(), usual[name]);
                ++seen;
            }
        QCOMPARE(seen, usual.size());
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "CaptionsFitTest.moc"
