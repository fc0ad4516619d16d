// The languages asked for by the player's locale variables: a locale name, or in LANGUAGE a list
// of them, asks for its language; anything else, or a value longer than a locale name can be,
// asks for none, so no translation is looked for under a name made of it.
#include <QTest>

#include <string>

#include "toolkit/Words.h"

class WordsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(name);
    }

    void localeVariablesAskForLanguages_data() {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("wanted"); // the languages asked for, in order, joined by ','
        const QByteArray huge(131000, 'r');
        const QByteArray longName = "ru_RU." + QByteArray(60, 'U');
        // clang-format off
        QTest::newRow("LANG ru_RU.UTF-8")          << QByteArray("LANG") << QByteArray("ru_RU.UTF-8") << "ru_RU";
        QTest::newRow("LANG ru")                   << QByteArray("LANG") << QByteArray("ru") << "ru";
        QTest::newRow("LANG with a modifier")      << QByteArray("LANG") << QByteArray("ca_ES.UTF-8@valencia") << "ca_ES";
        QTest::newRow("LANG with a region number") << QByteArray("LANG") << QByteArray("es_419.UTF-8") << "es_419";
        QTest::newRow("LANG C.UTF-8")              << QByteArray("LANG") << QByteArray("C.UTF-8") << "C";
        QTest::newRow("LANG POSIX")                << QByteArray("LANG") << QByteArray("POSIX") << "POSIX";
        QTest::newRow("LC_ALL first")              << QByteArray("LC_ALL") << QByteArray("ru_RU") << "ru_RU";
        QTest::newRow("LC_MESSAGES")               << QByteArray("LC_MESSAGES") << QByteArray("ru_UA.KOI8-U") << "ru_UA";
        QTest::newRow("LANGUAGE list")             << QByteArray("LANGUAGE") << QByteArray("ru:en_GB:") << "ru,en_GB";
        QTest::newRow("LANG of 131,000 letters")   << QByteArray("LANG") << huge << "";
        QTest::newRow("LANGUAGE of 131,000")       << QByteArray("LANGUAGE") << huge << "";
        QTest::newRow("LC_ALL of 131,000")         << QByteArray("LC_ALL") << huge << "";
        QTest::newRow("LC_MESSAGES of 131,000")    << QByteArray("LC_MESSAGES") << huge << "";
        QTest::newRow("name past 64 bytes")        << QByteArray("LANG") << longName << "";
        QTest::newRow("a path")                    << QByteArray("LANG") << QByteArray("../../tmp/x") << "";
        QTest::newRow("a slash in the codeset")    << QByteArray("LANG") << QByteArray("ru_RU./etc") << "";
        QTest::newRow("capital language")          << QByteArray("LANG") << QByteArray("RU_ru") << "";
        QTest::newRow("territory of one letter")   << QByteArray("LANG") << QByteArray("ru_R") << "";
        QTest::newRow("empty codeset")             << QByteArray("LANG") << QByteArray("ru_RU.") << "";
        QTest::newRow("a list in LANG")            << QByteArray("LANG") << QByteArray("ru:en") << "";
        QTest::newRow("LANGUAGE, one entry bad")   << QByteArray("LANGUAGE") << QByteArray("ru:$(x)") << "";
        QTest::newRow("control byte")              << QByteArray("LANG") << QByteArray("ru_RU\x1b") << "";
        // clang-format on
    }
    void localeVariablesAskForLanguages() {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, wanted);
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(name);
        qputenv(variable.constData(), value);
        QStringList asked;
        for (const std::string& language : tk::wantedLanguages())
            asked << QString::fromStdString(language);
        QCOMPARE(asked.join(','), wanted);
    }

    // The first variable that is set decides, even where it asks for nothing a translation has.
    void firstSetVariableDecides() {
        qputenv("LANGUAGE", QByteArray(131000, 'x'));
        qputenv("LANG", "ru_RU.UTF-8");
        QVERIFY(tk::wantedLanguages().empty());
        qputenv("LANGUAGE", "");
        QCOMPARE(tk::wantedLanguages(), std::vector<std::string>{"ru_RU"});
    }
};

QTEST_MAIN(WordsTest)
#include "WordsTest.moc"
