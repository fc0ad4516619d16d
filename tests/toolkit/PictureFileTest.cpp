// A picture file changed in any way between two showings is read again: the copy kept for
// showing it every tick never outlives the bytes it was read from.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

#include "support/Checks.h"
#include "toolkit/Host.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureData.h"

using testing::bitmapOf;
using testing::topLeft;
using testing::writeFile;

namespace {

struct stat statOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

// File times tick coarsely; a change within the tick of the reading is not what is tested here.
void letTheFileClockTick() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }

} // namespace

class PictureFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // The same size and the old modification time put back: only the status-change time and,
    // for a replaced file, the inode tell the bytes are new.
    void changeThatHidesItsTimeIsSeen_data() {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("rewritten in place") << false;
        QTest::newRow("replaced by another file") << true;
    }
    void changeThatHidesItsTimeIsSeen() {
        QFETCH(bool, replaced);
        const QString path = dir_.filePath(replaced ? "replaced.bmp" : "rewritten.bmp");
        writeFile(path, bitmapOf(16, 8, Qt::red));
        const struct stat before = statOf(path);
        letTheFileClockTick();
        QCOMPARE(topLeft(tk::loadPicture(path.toStdString())), QColor(Qt::red));
        QCOMPARE(topLeft(tk::loadPicture(path.toStdString())), QColor(Qt::red)); // from the cache

        if (replaced) {
            const QString other = dir_.filePath("other.bmp");
            writeFile(other, bitmapOf(16, 8, Qt::blue));
            QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
        } else {
            writeFile(path, bitmapOf(16, 8, Qt::blue));
        }
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        const struct stat after = statOf(path);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

        QCOMPARE(topLeft(tk::loadPicture(path.toStdString())), QColor(Qt::blue));
    }

    // A file changed in the very tick it was read is read again next time, though its times
    // may not have moved.
    void changeWithinTheReadingTickIsSeen() {
        const QString path = dir_.filePath("quick.bmp");
        writeFile(path, bitmapOf(16, 8, Qt::red));
        QCOMPARE(topLeft(tk::loadPicture(path.toStdString())), QColor(Qt::red));
        writeFile(path, bitmapOf(16, 8, Qt::green));
        QCOMPARE(topLeft(tk::loadPicture(path.toStdString())), QColor(Qt::green));
    }

    // What each way of failing to open a file says.
    void openFailureReasons_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no such file") << ENOENT << "file not found";
        QTest::newRow("a folder on the way is a file") << ENOTDIR << "file not found";
        QTest::newRow("no read permission") << EACCES << "permission denied";
        QTest::newRow("not permitted") << EPERM << "permission denied";
        QTest::newRow("a folder") << EISDIR << "not a file";
        QTest::newRow("anything else, in the system's words") << EIO << QString::fromLocal8Bit(std::strerror(EIO));
    }
    void openFailureReasons() {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QCOMPARE(QString::fromStdString(tk::openFailureReason(error)), reason);
    }

    // A file far larger than any picture fails without being read into memory.
    void hugeFileIsNotRead() {
        const QString path = dir_.filePath("huge.bmp");
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(qint64(300) * 1024 * 1024)); // sparse: no disk is used
        huge.close();
        try {
            tk::loadPicture(path.toStdString());
            QFAIL("a 300 MiB file was loaded as a picture");
        } catch (const tk::Failure& failure) {
            QVERIFY2(QString::fromUtf8(failure.what()).contains(path + ": the file is too large"), failure.what());
        }
        QFile::remove(path);
    }

    // A folder of the picture's name is not a file, and says so.
    void folderIsNotAFile() {
        const QString path = dir_.filePath("folder.bmp");
        QVERIFY(QDir(dir_.path()).mkdir("folder.bmp"));
        try {
            tk::loadPicture(path.toStdString());
            QFAIL("a folder was loaded as a picture");
        } catch (const tk::Failure& failure) {
            QVERIFY2(QString::fromUtf8(failure.what()).endsWith(path + ": not a file"), failure.what());
        }
    }
};

QTEST_MAIN(PictureFileTest)
#include "PictureFileTest.moc"
