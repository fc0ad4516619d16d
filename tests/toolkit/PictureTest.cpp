// Picture files: every file that cannot be shown whole (missing, empty, cut short, not a picture)
// is a Failure whose message names the file, and a file rewritten between two loads is read anew.
#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "toolkit/Host.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureData.h"
#include "toolkit/TestHost.h"

using testing::bitmapOf;
using testing::readDist;
using testing::topLeft;
using testing::writeFile;

class PictureTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString pathOf(const QString& file) const { return dir_.filePath(file); }

private slots:
    void unreadableFileFails_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("exists");
        const QByteArray bmp = readDist("L1.bmp");
        const QByteArray ico = readDist("sun.ico");
        QTest::newRow("missing") << "missing.bmp" << QByteArray() << false;
        QTest::newRow("empty") << "empty.bmp" << QByteArray() << true;
        QTest::newRow("bitmap header only, first 60 bytes") << "head.bmp" << bmp.left(60) << true;
        QTest::newRow("bitmap cut in half") << "half.bmp" << bmp.left(bmp.size() / 2) << true;
        QTest::newRow("bitmap one byte short") << "short.bmp" << bmp.chopped(1) << true;
        QTest::newRow("bitmap cut inside its header") << "header.bmp" << bmp.left(20) << true;
        QTest::newRow("icon cut in half") << "half.ico" << ico.left(ico.size() / 2) << true;
        QTest::newRow("text named .bmp") << "note.bmp" << QByteArray("not a picture at all\n") << true;
        QTest::newRow("text named .ico") << "note.ico" << QByteArray("not an icon\n") << true;
    }
    void unreadableFileFails() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, exists);
        const QString path = pathOf(file);
        QFile::remove(path);
        if (exists)
            writeFile(path, bytes);
        try {
            const tk::Picture picture = tk::loadPicture(path.toStdString());
            QFAIL(qPrintable("loaded as a " + QString::number(picture.widthPx()) + "x" +
                             QString::number(picture.heightPx()) + " picture"));
        } catch (const tk::Failure& failure) {
            QVERIFY2(QString::fromUtf8(failure.what()).contains(path), failure.what());
        }
    }

    // The pictures the game is built with are whole and read as what they are.
    void wholeFilesLoad_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("bitmap") << "L1.bmp";
        QTest::newRow("icon") << "sun.ico";
        QTest::newRow("robot bitmap") << "_FR2.bmp";
    }
    void wholeFilesLoad() {
        QFETCH(QString, file);
        const std::string path = testing::distDir() + "/" + file.toStdString();
        const tk::Picture picture = tk::loadPicture(path);
        QCOMPARE(picture.widthPx(), 32);
        QCOMPARE(picture.heightPx(), 32);
        QCOMPARE(picture.name(), path);
    }

    // A bitmap written by another program, with rows that need padding, is whole too.
    void paddedRowsAreWhole() {
        const QString path = pathOf("odd.bmp");
        writeFile(path, bitmapOf(7, 3, Qt::red));
        const tk::Picture picture = tk::loadPicture(path.toStdString());
        QCOMPARE(picture.widthPx(), 7);
        QCOMPARE(picture.heightPx(), 3);
    }

    // Shown through a run, which keeps what it has read.
    void rewrittenFileIsReadAgain() {
        tk::TestHost host("/games/pet");
        tk::Run run(host);
        const QString path = pathOf("rewritten.bmp");
        writeFile(path, bitmapOf(16, 8, Qt::red));
        const tk::Picture first = run.picture(path.toStdString());
        QCOMPARE(first.widthPx(), 16);

        // A new size, at once.
        writeFile(path, bitmapOf(24, 12, Qt::blue));
        const tk::Picture second = run.picture(path.toStdString());
        QCOMPARE(second.widthPx(), 24);
        QCOMPARE(QColor(topLeft(second)), QColor(Qt::blue));

        // The same size, new pixels, written a while later.
        writeFile(path, bitmapOf(24, 12, Qt::green));
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        touched.close();
        const tk::Picture third = run.picture(path.toStdString());
        QCOMPARE(QColor(topLeft(third)), QColor(Qt::green));

        // Removed: the next load fails even though the picture was read before.
        QVERIFY(QFile::remove(path));
        QVERIFY_THROWS_EXCEPTION(tk::Failure, run.picture(path.toStdString()));
        // The pictures already taken stay as they were.
        QCOMPARE(second.widthPx(), 24);
    }

    void layoutPicturesAreBuiltIn() {
        QCOMPARE(tk::layoutPicture("egg.bmp").widthPx(), 32);
        QCOMPARE(tk::layoutPicture("fir.ico").heightPx(), 32);
        QVERIFY_THROWS_EXCEPTION(tk::Failure, tk::layoutPicture("nowhere.bmp"));
    }
};

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
