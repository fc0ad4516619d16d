// The built program finds its pictures in the parent of its own folder, whatever that folder is
// called and wherever it is started from, and says which file it could not read and why.
#include <QByteArray>
#include <QProcess>
#include <QTest>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kDist = MIMZEL_DIST_DIR;

// A temporary folder, made and removed by its bytes.
class Scratch {
public:
    Scratch() {
        char name[] = "/tmp/mimzel-folder-XXXXXX";
        if (::mkdtemp(name))
            root_ = name;
        ::chmod(root_.c_str(), 0755); // the program may run as another user
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

// dist/ copied into <folder>: the pictures flat, Mimzel10 in its own folder beside them.
void copyDist(const std::string& folder) {
    fs::create_directories(folder + "/Mimzel10");
    for (const auto& entry : fs::directory_iterator(kDist))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), folder / entry.path().filename());
    fs::copy_file(kDist + "/Mimzel10/Mimzel10", folder + "/Mimzel10/Mimzel10");
}

// A shell word that prints as the given bytes, whatever they are: every byte as an octal escape.
QString printfWord(const std::string& bytes) {
    QString word = "\"$(printf '";
    for (const unsigned char b : bytes)
        word += QString::asprintf("\\%03o", b);
    return word + "')\"";
}

struct Run {
    int status = -1;
    QByteArray errors;
    bool ended = false;
};

// Starts the program by its path's own bytes, from the working folder, optionally as the user
// nobody; waits for it to end by itself for at most waitMs.
Run runProgram(const std::string& program, const std::string& workingFolder, bool asNobody, int waitMs) {
    QString command = "cd " + printfWord(workingFolder) + " && exec ";
    if (asNobody)
        command += "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    command += printfWord(program);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LC_ALL", "C"); // no locale to decode a file name with
    env.remove("XDG_RUNTIME_DIR");
    process.setProcessEnvironment(env);
    process.start("/bin/sh", {"-c", command});
    Run run;
    if (!process.waitForStarted(10000))
        return run;
    run.ended = process.waitForFinished(waitMs);
    if (!run.ended) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.status = process.exitCode();
    run.errors = process.readAllStandardError();
    return run;
}

// Whether the user nobody can be taken on here, for the cases a file must be unreadable to.
bool canRunAsNobody() { return ::geteuid() == 0 && (fs::exists("/usr/bin/setpriv") || fs::exists("/bin/setpriv")); }

} // namespace

class AssetFolderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(fs::exists(kDist + "/Mimzel10/Mimzel10"), "the program is not built"); }

    // The pictures come from the program's own parent folder and from nowhere else: a working
    // folder full of pictures of the same names is never read, so the program plays (the egg
    // hatches from the asset folder's pictures) until it needs the one missing there. The line
    // that names it is one line whatever the folder is called, a control character in the name
    // written as its bytes, so that nothing in the name ends the line or acts on the terminal.
    void picturesComeFromTheProgramsParent_data() {
        QTest::addColumn<QByteArray>("folder");
        QTest::addColumn<QByteArray>("shown"); // in the message
        QTest::addColumn<QString>("missing");
        QTest::addColumn<bool>("decoys");
        const QByteArray latin1("caf\xe9", 4); // not valid UTF-8
        const QByteArray latin1Shown("caf\\xE9");
        const QByteArray cyrillic("игра с пробелами"); // UTF-8, spaces
        // clang-format off
        QTest::newRow("non-UTF-8 folder, robot picture missing: at start") << latin1 << latin1Shown << "_FL1.bmp" << false;
        QTest::newRow("non-UTF-8 folder, walking picture missing: after hatching") << latin1 << latin1Shown << "L1.bmp" << false;
        QTest::newRow("non-UTF-8 folder, working folder of decoys") << latin1 << latin1Shown << "L1.bmp" << true;
        QTest::newRow("Cyrillic folder with spaces, working folder of decoys") << cyrillic << cyrillic << "L1.bmp" << true;
        QTest::newRow("newline in the folder") << QByteArray("two\nlines") << QByteArray("two\\x0Alines") << "_FL1.bmp" << false;
        QTest::newRow("carriage return in the folder") << QByteArray("over\rwritten") << QByteArray("over\\x0Dwritten") << "_FL1.bmp" << false;
        QTest::newRow("terminal colour in the folder") << QByteArray("red\x1b[31m") << QByteArray("red\\x1B[31m") << "_FL1.bmp" << false;
        // clang-format on
    }
    void picturesComeFromTheProgramsParent() {
        QFETCH(QByteArray, folder);
        QFETCH(QByteArray, shown);
        QFETCH(QString, missing);
        QFETCH(bool, decoys);
        Scratch scratch;
        QVERIFY(!scratch.root().empty());
        const std::string assets = scratch.root() + "/" + folder.toStdString();
        copyDist(assets);
        const std::string gone = assets + "/" + missing.toStdString();
        QVERIFY(fs::remove(gone));
        const std::string working = scratch.root() + "/elsewhere";
        fs::create_directories(working);
        if (decoys)
            for (const auto& entry : fs::directory_iterator(kDist))
                if (entry.is_regular_file())
                    fs::copy_file(entry.path(), working / entry.path().filename());

        const Run run = runProgram(assets + "/Mimzel10/Mimzel10", working, false, 20000);
        QVERIFY2(run.ended, "the program did not end by itself");
        QVERIFY(run.status != 0);
        const QByteArray expected = "Mimzel: Cannot load picture " + QByteArray::fromStdString(scratch.root()) + "/" +
                                    shown + "/" + missing.toUtf8() + ": file not found";
        QVERIFY2(run.errors.split('\n').contains(expected), run.errors.constData());
        QVERIFY2(!run.errors.contains('\r') && !run.errors.contains('\x1b'), run.errors.constData());
    }

    // A picture the program may not open says so, at start and at a showing after the first.
    void unreadablePictureSaysPermissionDenied_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("unreadableAtMs"); // 0: before the start
        QTest::newRow("robot picture, at start") << "_FR2.bmp" << 0;
        QTest::newRow("walking picture, after it was shown") << "L1.bmp" << 4600;
    }
    void unreadablePictureSaysPermissionDenied() {
        QFETCH(QString, file);
        QFETCH(int, unreadableAtMs);
        const bool nobody = canRunAsNobody();
        if (::geteuid() == 0 && !nobody)
            QSKIP("root reads any file, and there is no setpriv to run the program as another user");
        Scratch scratch;
        const std::string assets = scratch.root() + "/game";
        copyDist(assets);
        const std::string picture = assets + "/" + file.toStdString();

        const QString program = QString::fromStdString(assets + "/Mimzel10/Mimzel10");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_RUNTIME_DIR");
        process.setProcessEnvironment(env);
        if (unreadableAtMs == 0)
            QCOMPARE(::chmod(picture.c_str(), 0), 0);
        if (nobody)
            process.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", program});
        else
            process.start(program, {});
        QVERIFY(process.waitForStarted(10000));
        if (unreadableAtMs > 0) {
            // The pet walks from 4.4 s and shows this picture every other step.
            QVERIFY2(!process.waitForFinished(unreadableAtMs), process.readAllStandardError().constData());
            QCOMPARE(::chmod(picture.c_str(), 0), 0);
        }
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(5000);
            QFAIL("the program went on with a picture it cannot read");
        }
        QVERIFY(process.exitCode() != 0);
        const QByteArray errors = process.readAllStandardError();
        const QByteArray expected = QByteArray::fromStdString("Cannot load picture " + picture + ": permission denied");
        QVERIFY2(errors.contains(expected), errors.constData());
    }
};

QTEST_GUILESS_MAIN(AssetFolderTest)
#include "AssetFolderTest.moc"
