// The built program with a broken asset folder: it ends by itself with a non-zero status and a
// line on stderr that names the picture it could not read, at start or at the tick that needs it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kDist = QStringLiteral(MIMZEL_DIST_DIR);

// dist/ copied: the pictures flat, the program in its own folder beside them.
bool copyDist(const QString& root) {
    const QDir dist(kDist);
    for (const QString& file : dist.entryList(QDir::Files))
        if (!QFile::copy(dist.filePath(file), root + "/" + file))
            return false;
    return QDir(root).mkdir("Mimzel10") && QFile::copy(kDist + "/Mimzel10/Mimzel10", root + "/Mimzel10/Mimzel10");
}

} // namespace

class FailureTest : public QObject {
    Q_OBJECT

private slots:
    void brokenPictureEndsTheProgram_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("damage");
        // clang-format off
        QTest::newRow("robot picture missing: at start") << "_FL1.bmp" << "remove";
        QTest::newRow("robot picture not a picture: at start") << "_FR2.bmp" << "text";
        QTest::newRow("robot picture cut in half: at start") << "_FL2.bmp" << "half";
        QTest::newRow("first hatching picture missing: at 0.2 s") << "b1.bmp" << "remove";
        QTest::newRow("first hatching picture empty: at 0.2 s") << "b1.bmp" << "empty";
        // clang-format on
    }
    void brokenPictureEndsTheProgram() {
        QFETCH(QString, file);
        QFETCH(QString, damage);
        QVERIFY2(QFileInfo::exists(kDist + "/Mimzel10/Mimzel10"), "the program is not built");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The program names its pictures by the path it finds itself at, links resolved.
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        QVERIFY(copyDist(root));
        const QString path = root + "/" + file;
        if (damage == "remove") {
            QVERIFY(QFile::remove(path));
        } else {
            QFile picture(path);
            QVERIFY(picture.open(QIODevice::ReadWrite));
            const QByteArray bytes = picture.readAll();
            picture.resize(0);
            picture.seek(0);
            if (damage == "text")
                picture.write("this is no picture\n");
            else if (damage == "half")
                picture.write(bytes.left(bytes.size() / 2));
        }

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.start(root + "/Mimzel10/Mimzel10", QStringList());
        QVERIFY(program.waitForStarted(10000));
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished(5000);
            QFAIL("the program did not end by itself");
        }
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split('\n');
        bool named = false;
        for (const QString& line : lines)
            named = named || line.contains(path);
        QVERIFY2(named, qPrintable("no line names " + path + " in:\n" + lines.join('\n')));
    }
};

QTEST_GUILESS_MAIN(FailureTest)
#include "FailureTest.moc"
