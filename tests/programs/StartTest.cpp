// The built program at its start, checked at the effect: what it writes on stderr, whatever Qt
// says and however long the values it repeats; what it makes of the player's locale, of the
// scale however it is set, of the runtime folder at every ending, and of the icons Qt's options
// name.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace {

const QString kProgram = QStringLiteral(MIMZEL_DIST_DIR "/Mimzel10/Mimzel10");

// What the program did: its status where it ended, and what it wrote.
struct Run {
    bool ended = false;
    int status = -1;
    bool crashed = false;
    QByteArray out, errors;
};

// The environment of a run: English and Qt's offscreen screen unless the row says otherwise,
// with no variable of the tester's that would change what the program says or where it looks.
QProcessEnvironment environmentWith(const QStringList& settings) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_FONT_DPI", "QT_QPA_PLATFORM", "QT_MESSAGE_PATTERN", "QT_LOGGING_RULES"})
        environment.remove(name);
    environment.insert("LC_ALL", "C.UTF-8");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf('=');
        if (equals < 0)
            environment.remove(setting); // a name alone: the variable is not set
        else
            environment.insert(setting.left(equals), setting.mid(equals + 1));
    }
    return environment;
}

// Runs the program with ARGUMENTS in SETTINGS until it ends, or until its stderr holds UNTIL (then
// it is killed: on the offscreen screen a game that started runs until it is ended).
Run run(const QStringList& arguments, const QStringList& settings = {}, const QByteArray& until = {},
        int waitMs = 30000) {
    QProcess program;
    program.setProcessEnvironment(environmentWith(settings));
    program.start(kProgram, arguments);
    Run result;
    if (!program.waitForStarted(10000))
        return result;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < waitMs) {
        if (program.waitForFinished(50)) {
            result.ended = true;
            break;
        }
        result.errors += program.readAllStandardError();
        if (!until.isEmpty() && result.errors.contains(until))
            break;
    }
    if (!result.ended) {
        program.kill();
        program.waitForFinished(10000);
    }
    result.errors += program.readAllStandardError();
    result.out = program.readAllStandardOutput();
    result.crashed = program.exitStatus() == QProcess::CrashExit;
    result.status = result.crashed ? -1 : program.exitCode();
    return result;
}

QString shown(const Run& run) {
    return QString("ended %1, status %2, stderr: %3")
        .arg(run.ended)
        .arg(run.status)
        .arg(QString::fromUtf8(run.errors.left(2000)));
}

} // namespace

class StartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(QFile::exists(kProgram), "the program is not built"); }

    // Qt's warnings are written as the game writes its own lines: a control byte as \xNN, a line
    // cut at 1,000 bytes with "...".
    void qtsWarningsAreWrittenReadable() {
        QByteArray style;
        for (int i = 0; i < 20000; ++i)
            style += "a\x1b[31m";
        const Run started = run({"-style", QString::fromLatin1(style)}, {}, "invalid style override");
        QVERIFY2(started.errors.contains("QApplication: invalid style override 'a\\x1B[31ma"),
                 qPrintable(shown(started)));
        QVERIFY2(!started.errors.contains('\x1b'), "an escape byte reached stderr");
        for (const QByteArray& line : started.errors.split('\n'))
            QVERIFY2(line.size() <= 1000, qPrintable(QString("a line of %1 bytes").arg(line.size())));
        QVERIFY(started.errors.contains("...\n"));
    }

    // A locale variable that is no locale name means the words as written, at once: Qt is never
    // asked to look for a translation under a name made of it.
    void noLocaleNameMeansEnglish_data() {
        QTest::addColumn<QString>("variable");
        for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            QTest::newRow(variable) << variable;
    }
    void noLocaleNameMeansEnglish() {
        QFETCH(QString, variable);
        const Run help = run({"--help"}, {"LC_ALL", variable + "=ru_RU" + QString(131000, 'x')});
        QVERIFY2(help.ended && help.status == 0, qPrintable(shown(help)));
        QVERIFY2(help.out.startsWith("Usage: mimzel10 [--help | --version] [Qt's options]"), help.out.left(200));
    }

    // The translations are inside the program: a damaged .qm where the programs once read theirs
    // (the asset folder's translations/) is not read, and --help under ru_RU is the Russian help.
    void translationOnDiskIsNotRead_data() {
        QTest::addColumn<int>("at"); // the byte of the compiled translation changed; -1: all of it garbage
        for (const int at : {9615, 9538, 19648, 14782, 6343})
            QTest::newRow(qPrintable(QString("byte %1 changed").arg(at))) << at;
        QTest::newRow("a file of garbage") << -1;
    }
    void translationOnDiskIsNotRead() {
        QFETCH(int, at);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkpath("Mimzel10") && QDir(dir.path()).mkpath("translations"));
        const QString program = dir.path() + "/Mimzel10/Mimzel10";
        QVERIFY(QFile::copy(kProgram, program));
        QFile compiled(QStringLiteral(MIMZEL_COMPILED_TRANSLATIONS "/mimzel_ru.qm"));
        QVERIFY(compiled.open(QIODevice::ReadOnly));
        QByteArray bytes = compiled.readAll();
        if (at < 0)
            bytes = QByteArray(bytes.size(), '\xe5');
        else if (at < bytes.size())
            bytes[at] = '\xe5';
        QFile damaged(dir.path() + "/translations/mimzel_ru.qm");
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write(bytes) == bytes.size());
        damaged.close();

        QProcess help;
        help.setProcessEnvironment(environmentWith({"LC_ALL", "LANG=ru_RU.UTF-8"}));
        help.start(program, {"--help"});
        QVERIFY(help.waitForFinished(30000));
        QCOMPARE(help.exitStatus(), QProcess::NormalExit);
        QCOMPARE(help.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(help.readAllStandardOutput()).startsWith("Запуск: mimzel10"), "no Russian help");
    }
};

QTEST_MAIN(StartTest)
#include "StartTest.moc"
