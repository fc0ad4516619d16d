// Each built program's --help tells of its own edition: the buttons it names in quotes are the
// captioned buttons of that edition's main window, no more and no fewer, so no edition speaks of
// a button it lacks (the first edition has only "Выход").
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "toolkit/EditionWindows.h"

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void helpNamesTheEditionsButtons_data() { testing::everyEdition(); }
    void helpNamesTheEditionsButtons() {
        QFETCH(QString, edition);
        QProcess program;
        program.start(QString::fromStdString(testing::distDir()) + "/" + edition + "/" + edition, {"--help"});
        QVERIFY2(program.waitForFinished(10000), "the program did not answer");
        QCOMPARE(program.exitCode(), 0);
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(edition + ", an edition of Mimzel"), qPrintable(help));

        QSet<QString> named;
        const QRegularExpression quotedWords(QStringLiteral("\"([^\"]+)\""));
        for (const QRegularExpressionMatch& match : quotedWords.globalMatch(help))
            named << match.captured(1);

        testing::Fixture f{edition.toStdString()};
        f.start();
        QSet<QString> captions;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                for (const QPushButton* button : window->findChildren<QPushButton*>())
                    if (!button->text().isEmpty())
                        captions << button->text();
        QVERIFY(!captions.isEmpty());
        const QSet<QString> unnamed = captions - named, strange = named - captions;
        QVERIFY2(unnamed.isEmpty() && strange.isEmpty(),
                 qPrintable(QString("the help does not name %1 and names %2 it lacks")
                                .arg(QStringList(unnamed.begin(), unnamed.end()).join(", "),
                                     QStringList(strange.begin(), strange.end()).join(", "))));
    }
};

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
