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

#include <algorithm>
#include <utility>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// What is in FOLDER, but . and ..
QStringList inside(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A game started on the offscreen screen with TMPDIR a folder of its own, and how it ended.
struct Ending {
    bool ranOwnFolder = false; // its private runtime folder appeared in TMPDIR
    bool crashed = false;
    int code = -1;    // the exit status, or the signal that ended it
    QStringList left; // what is in TMPDIR after the end
    QByteArray errors;
};

// Starts the program with ARGUMENTS and SETTINGS, waits for its runtime folder in TMPDIR (or for
// it to end by itself), sends SIGNAL (0: none, it ends by itself) the moment the folder is there,
// and waits for the end.
Ending endedBy(int signal, const QStringList& arguments, const QStringList& settings, const QString& temporary) {
    QProcess program;
    QStringList all = settings;
    all << "TMPDIR=" + temporary;
    if (!all.contains("XDG_RUNTIME_DIR") && !std::any_of(all.begin(), all.end(), [](const QString& setting) {
            return setting.startsWith("XDG_RUNTIME_DIR=");
        }))
        all << "XDG_RUNTIME_DIR";
    program.setProcessEnvironment(environmentWith(all));
    program.setWorkingDirectory(temporary);
    // An ending with a core writes none.
    program.setChildProcessModifier([] {
        const rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
    });
    program.start(kProgram, arguments);
    Ending ending;
    if (!program.waitForStarted(10000))
        return ending;
    QElapsedTimer waited;
    waited.start();
    bool ended = false;
    while (!ended && waited.elapsed() < 30000) {
        if (!inside(temporary).filter("mimzel-runtime-").isEmpty())
            ending.ranOwnFolder = true;
        if (ending.ranOwnFolder && signal != 0)
            break;
        ended = program.waitForFinished(signal != 0 ? 0 : 20);
    }
    if (!ended) {
        ::kill(static_cast<pid_t>(program.processId()), signal != 0 ? signal : SIGTERM);
        program.waitForFinished(20000);
    }
    ending.crashed = program.exitStatus() == QProcess::CrashExit;
    ending.code = program.exitCode();
    ending.errors = program.readAllStandardError();
    ending.left = inside(temporary);
    return ending;
}

// A bitmap's file header and 40-byte info header, for WIDTH x HEIGHT at BITS a pixel compressed
// as COMPRESSION, with COLOURS palette entries and PIXELS after them.
QByteArray bitmap(qint32 width, qint32 height, quint16 bits, quint32 compression, int colours,
                  const QByteArray& pixels) {
    QByteArray bytes;
    const auto add = [&](quint64 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    const quint32 offset = 14 + 40 + 4 * colours;
    bytes += "BM";
    add(offset + pixels.size(), 4);
    add(0, 4);
    add(offset, 4);
    add(40, 4);
    add(static_cast<quint32>(width), 4);
    add(static_cast<quint32>(height), 4);
    add(1, 2);
    add(bits, 2);
    add(compression, 4);
    add(pixels.size(), 4);
    add(2835, 4);
    add(2835, 4);
    add(colours, 4);
    add(0, 4);
    bytes += QByteArray(4 * colours, '\0');
    return bytes + pixels;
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
    // A value that is no locale name means no translation, also where a Russian locale stands
    // behind it in the order the variables are read.
    void noLocaleNameMeansEnglish_data() {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("behind");
        for (const char* variable : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            QTest::newRow(variable) << variable << "LANG";
        QTest::newRow("LANGUAGE before a Russian LANG") << "LANGUAGE"
                                                        << "LANG=ru_RU.UTF-8";
        QTest::newRow("LC_ALL before a Russian LANG") << "LC_ALL"
                                                      << "LANG=ru_RU.UTF-8";
        QTest::newRow("LANGUAGE with a control byte before a Russian LANG") << "LANGUAGE"
                                                                            << "LANG=ru_RU.UTF-8";
    }
    void noLocaleNameMeansEnglish() {
        QFETCH(QString, variable);
        QFETCH(QString, behind);
        const QString value =
            QString(QTest::currentDataTag()).contains("control byte") ? "ru\x1b[31m" : "ru_RU" + QString(131000, 'x');
        const Run help = run({"--help"}, {"LC_ALL", "LANGUAGE", "LC_MESSAGES", behind, variable + "=" + value});
        QVERIFY2(help.ended && help.status == 0, qPrintable(shown(help)));
        QVERIFY2(help.out.startsWith("Usage: mimzel10 [--help | --version] [Qt's options]"), help.out.left(200));
    }

    // A locale variable that is no locale name is taken as C by the whole process, so no
    // library repeats it raw on stderr (fontconfig's "ignoring <value>: not a valid language tag"
    // came past the game's writer): nothing on stderr speaks to the terminal or runs past 1,000
    // bytes, and the game starts.
    void localeThatIsNoNameReachesNoLibrary_data() {
        QTest::addColumn<QString>("setting");
        QTest::newRow("LANG of 100,000 characters") << "LANG=" + QString(100000, 'x');
        QTest::newRow("LANG with a colour escape") << "LANG=ru\x1b[31mRED";
        QTest::newRow("LC_ALL with a title escape and a bell") << "LC_ALL=ru\x1b]0;TITLE\x07";
        QTest::newRow("LC_CTYPE with an escape") << "LC_CTYPE=ru\x1b[31m";
        QTest::newRow("FC_LANG with an escape") << "FC_LANG=ru\x1b[31m";
    }
    void localeThatIsNoNameReachesNoLibrary() {
        QFETCH(QString, setting);
        const Run started = run({}, {"LC_ALL", setting}, {}, 3000);
        QVERIFY2(!started.ended, qPrintable(shown(started)));
        for (const char byte : started.errors)
            QVERIFY2((byte >= 0x20 || byte == '\n') && byte != 0x7f,
                     qPrintable(QString("a raw control byte 0x%1 on stderr").arg(int(byte), 2, 16, QChar('0'))));
        for (const QByteArray& line : started.errors.split('\n'))
            QVERIFY2(line.size() <= 1000, qPrintable(QString("a line of %1 bytes").arg(line.size())));
        QVERIFY2(!started.errors.contains("Fontconfig"), qPrintable(shown(started)));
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

    // The private runtime folder goes on every signal whose default action ends the process,
    // and the signal ends it as before.
    void everySignalRemovesTheRuntimeFolder_data() {
        QTest::addColumn<int>("signal");
        const std::pair<const char*, int> endings[] = {
            {"SIGTERM", SIGTERM},     {"SIGINT", SIGINT},   {"SIGHUP", SIGHUP},       {"SIGQUIT", SIGQUIT},
            {"SIGUSR1", SIGUSR1},     {"SIGUSR2", SIGUSR2}, {"SIGALRM", SIGALRM},     {"SIGPIPE", SIGPIPE},
            {"SIGVTALRM", SIGVTALRM}, {"SIGPROF", SIGPROF}, {"SIGXCPU", SIGXCPU},     {"SIGIO", SIGIO},
            {"SIGPWR", SIGPWR},       {"SIGABRT", SIGABRT}, {"SIGRTMIN", SIGRTMIN},   {"SIGRTMAX", SIGRTMAX},
            {"SIGSEGV", SIGSEGV},     {"SIGBUS", SIGBUS},   {"SIGSTKFLT", SIGSTKFLT},
        };
        for (const auto& [name, signal] : endings)
            QTest::newRow(name) << signal;
    }
    void everySignalRemovesTheRuntimeFolder() {
        QFETCH(int, signal);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const Ending ending = endedBy(signal, {}, {}, temporary.path());
        QVERIFY2(ending.ranOwnFolder, ending.errors.constData());
        QVERIFY2(ending.crashed && ending.code == signal,
                 qPrintable(QString("ended with %1 %2").arg(ending.crashed ? "signal" : "status").arg(ending.code)));
        QVERIFY2(ending.left.isEmpty(), qPrintable(ending.left.join(", ")));
    }

    // Qt's own fatal error (here a platform that opens and then has no screen for a window) ends
    // the program through abort(), and the folder goes too.
    void qtsFatalErrorRemovesTheRuntimeFolder() {
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        const Ending ending = endedBy(0, {"-platform", "linuxfb:fb=/dev/null"}, {}, temporary.path());
        QVERIFY2(ending.crashed && ending.code == SIGABRT, ending.errors.constData());
        QVERIFY2(ending.left.isEmpty(), qPrintable(ending.left.join(", ") + ": " + ending.errors));
    }

    // An XDG_RUNTIME_DIR that Qt cannot use as it is is taken as not set: the program makes its
    // own private folder and removes it at the end, and Qt makes none, nor the missing one named.
    void unusableRuntimeFolderIsTakenAsUnset_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"a file", "a 0755 folder", "a link to a 0700 folder", "/dev/null", "a relative path",
                                 "a path over 4096 bytes", "a missing folder"})
            QTest::newRow(kind) << kind;
    }
    void unusableRuntimeFolderIsTakenAsUnset() {
        QFETCH(QString, kind);
        QTemporaryDir temporary, elsewhere;
        QVERIFY(temporary.isValid() && elsewhere.isValid());
        QString runtime = elsewhere.path() + "/runtime";
        if (kind == "a file") {
            QFile file(runtime);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == "a 0755 folder") {
            QVERIFY(QDir().mkdir(runtime) && ::chmod(runtime.toLocal8Bit().constData(), 0755) == 0);
        } else if (kind == "a link to a 0700 folder") {
            const QString real = elsewhere.path() + "/real";
            QVERIFY(QDir().mkdir(real) && ::chmod(real.toLocal8Bit().constData(), 0700) == 0);
            QVERIFY(QFile::link(real, runtime));
        } else if (kind == "/dev/null") {
            runtime = "/dev/null";
        } else if (kind == "a relative path") {
            runtime = "runtime"; // made in the working folder, TMPDIR, if Qt took it
        } else if (kind == "a path over 4096 bytes") {
            runtime = elsewhere.path() + "/" + QString(4100, 'r');
        }
        const QStringList before = inside(elsewhere.path());
        const Ending ending = endedBy(SIGTERM, {}, {"XDG_RUNTIME_DIR=" + runtime}, temporary.path());
        QVERIFY2(ending.ranOwnFolder, ending.errors.constData());
        QVERIFY2(ending.left.isEmpty(), qPrintable(ending.left.join(", ")));
        QCOMPARE(inside(elsewhere.path()), before);
        QVERIFY2(!ending.errors.contains("QStandardPaths"), ending.errors.constData());
    }

    // The scale, however it is set: QT_FONT_DPI out of range is refused before Qt starts, as the
    // scale factors are, and what Qt derived from the settings together is checked before any
    // window is shown, with one line naming the setting, status 2.
    void scaleIsBoundedHoweverItIsSet_data() {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("QT_FONT_DPI=9600") << QStringList{"QT_FONT_DPI=9600"} << "Mimzel10: QT_FONT_DPI=9600 is not a DPI the game can show: it takes a number from 24 to 4800";
        QTest::newRow("QT_FONT_DPI=1") << QStringList{"QT_FONT_DPI=1"} << "Mimzel10: QT_FONT_DPI=1 is not a DPI the game can show";
        QTest::newRow("QT_FONT_DPI=2147483647") << QStringList{"QT_FONT_DPI=2147483647"} << "Mimzel10: QT_FONT_DPI=2147483647 is not a DPI";
        QTest::newRow("QT_FONT_DPI=0") << QStringList{"QT_FONT_DPI=0"} << "Mimzel10: QT_FONT_DPI=0 is not a DPI";
        QTest::newRow("QT_FONT_DPI=-96") << QStringList{"QT_FONT_DPI=-96"} << "Mimzel10: QT_FONT_DPI=-96 is not a DPI";
        QTest::newRow("QT_FONT_DPI in hexadecimal") << QStringList{"QT_FONT_DPI=0x2580"} << "Mimzel10: QT_FONT_DPI=0x2580 is not a DPI";
        QTest::newRow("QT_FONT_DPI=4800 at scale 2") << QStringList{"QT_FONT_DPI=4800", "QT_SCALE_FACTOR=2"} << "Mimzel10: QT_FONT_DPI=4800 makes the screen 1 show the game at a scale of 100, which it cannot show: the scale must be from 0.25 to 50";
        QTest::newRow("QT_FONT_DPI=24 at scale 0.5") << QStringList{"QT_FONT_DPI=24", "QT_SCALE_FACTOR=0.5"} << "Mimzel10: QT_FONT_DPI=24 makes the screen 1 show the game at a scale of 0.125";
        // clang-format on
    }
    void scaleIsBoundedHoweverItIsSet() {
        QFETCH(QStringList, settings);
        QFETCH(QString, said);
        const Run refused = run({}, settings);
        QVERIFY2(refused.ended && refused.status == 2, qPrintable(shown(refused)));
        QCOMPARE(refused.errors.count('\n'), 1);
        QVERIFY2(refused.errors.startsWith(said.toUtf8()), qPrintable(shown(refused)));
    }

    // The icon Qt's options name is read by the game's picture loader, with its checks and its
    // messages, and one larger than an icon can be is refused from its header, before a pixel of
    // it is decoded; each ends the game as a missing picture does, with the failure's line naming
    // the file (and on a desktop its dialog, which tests/install's program-end.sh waits for),
    // status 1.
    void windowIconGoesThroughTheGamesLoader_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said"); // after "Mimzel: Qt's option '<option>' names "; empty: it starts
        // clang-format off
        for (const char* option : {"-qwindowicon", "-icon", "--qwindowicon"}) {
            const QString o(option);
            QTest::newRow(qPrintable(o + ": 120-byte RLE4 of 1 x 33554432")) << o << "rle4" << "'%1', an icon of 1 x 33554432 pixels: an icon can be at most 1024 x 1024";
            QTest::newRow(qPrintable(o + ": 2000 x 1")) << o << "wide" << "'%1', an icon of 2000 x 1 pixels: an icon can be at most 1024 x 1024";
            QTest::newRow(qPrintable(o + ": no picture")) << o << "text" << "no icon the game can show: Cannot load picture %1: not a picture that can be read";
            QTest::newRow(qPrintable(o + ": cut short")) << o << "short" << "no icon the game can show: Cannot load picture %1: ";
            QTest::newRow(qPrintable(o + ": the game's own icon")) << o << "good" << "";
        }
        // clang-format on
    }
    void windowIconGoesThroughTheGamesLoader() {
        QFETCH(QString, option);
        QFETCH(QString, kind);
        QFETCH(QString, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.path() + "/icon.bmp";
        QByteArray bytes;
        if (kind == "rle4")
            bytes = bitmap(1, 33554432, 4, 2, 16, QByteArray("\x00\x01", 2));
        else if (kind == "wide")
            bytes = bitmap(2000, 1, 24, 0, 0, QByteArray(6000, '\x80'));
        else if (kind == "text")
            bytes = "no picture\n";
        else if (kind == "short")
            bytes = bitmap(32, 32, 24, 0, 0, QByteArray(32 * 32 * 3, '\x80')).left(1000);
        else
            bytes = bitmap(32, 32, 24, 0, 0, QByteArray(32 * 32 * 3, '\x80'));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        if (said.isEmpty()) {
            const Run started = run({option, path}, {}, {}, 3000);
            QVERIFY2(!started.ended, qPrintable(shown(started)));
            QVERIFY2(!started.errors.contains("icon"), qPrintable(shown(started)));
            return;
        }
        const Run refused = run({option, path});
        QVERIFY2(refused.ended && refused.status == 1, qPrintable(shown(refused)));
        QCOMPARE(refused.errors.count('\n'), 1);
        const QString line = "Mimzel: Qt's option '" + option + "' names " + said.arg(path);
        QVERIFY2(refused.errors.startsWith(line.toUtf8()), qPrintable(shown(refused)));
    }
};

QTEST_MAIN(StartTest)
#include "StartTest.moc"
