// A picture shown again, unchanged, is not decoded again whatever its size, within the bound the
// toolkit keeps; a file or a picture too large to show is refused before its pixels are read.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Pictures.h"
#include "toolkit/Picture.h"
#include "toolkit/TestHost.h"

using testing::topLeft;

namespace {

// A little-endian field of a bitmap's header.
void put(QByteArray& bytes, int at, std::uint32_t value, int width) {
    for (int k = 0; k < width; ++k)
        bytes[at + k] = static_cast<char>(value >> (8 * k) & 0xff);
}

// A bitmap's headers (and the two colours of a one-bit bitmap), and the length of the whole file
// they declare.
QByteArray bitmapHead(int widthPx, int heightPx, int bits, qint64& fileBytes) {
    const int palette = bits == 1 ? 8 : 0;
    QByteArray head(54 + palette, '\0');
    const qint64 row = (qint64(widthPx) * bits + 31) / 32 * 4;
    fileBytes = head.size() + row * heightPx;
    head[0] = 'B';
    head[1] = 'M';
    put(head, 2, static_cast<std::uint32_t>(fileBytes), 4);
    put(head, 10, static_cast<std::uint32_t>(head.size()), 4);
    put(head, 14, 40, 4);
    put(head, 18, static_cast<std::uint32_t>(widthPx), 4);
    put(head, 22, static_cast<std::uint32_t>(heightPx), 4);
    put(head, 26, 1, 2);
    put(head, 28, static_cast<std::uint32_t>(bits), 2);
    if (palette)
        put(head, 58, 0xffffff, 4); // black, then white
    return head;
}

// Writes a 24-bit bitmap of one colour, row by row: a 5000 x 5000 one is 75 MB.
void writeLargeBitmap(const QString& path, int widthPx, int heightPx, QColor colour) {
    qint64 fileBytes = 0;
    const QByteArray head = bitmapHead(widthPx, heightPx, 24, fileBytes);
    QByteArray row(static_cast<qsizetype>((fileBytes - head.size()) / heightPx), '\0');
    for (int x = 0; x < widthPx; ++x) {
        row[3 * x] = static_cast<char>(colour.blue());
        row[3 * x + 1] = static_cast<char>(colour.green());
        row[3 * x + 2] = static_cast<char>(colour.red());
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(head), head.size());
    for (int y = 0; y < heightPx; ++y)
        QCOMPARE(file.write(row), row.size());
}

// Writes a bitmap's headers and leaves the rest of the length they declare a hole in the file.
void writeHollowBitmap(const QString& path, int widthPx, int heightPx, int bits) {
    qint64 fileBytes = 0;
    const QByteArray head = bitmapHead(widthPx, heightPx, bits, fileBytes);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(head), head.size());
    QVERIFY(file.resize(fileBytes));
}

// Bytes this process has read from files so far, by the kernel's count.
qint64 bytesRead() {
    std::ifstream io("/proc/self/io");
    for (std::string key; io >> key;) {
        qint64 value = 0;
        io >> value;
        if (key == "rchar:")
            return value;
    }
    return -1;
}

std::int64_t decodes(const tk::Run& run) { return testing::pictureCacheFigures(run).decodes; }

// File times tick coarsely; a picture read within the tick of its writing is read again anyway.
void letTheFileClockTick() { std::this_thread::sleep_for(std::chrono::milliseconds(40)); }

// What a refused load says, or empty when it loads.
QString refusal(tk::Run& run, const QString& path) {
    try {
        run.picture(path.toStdString());
        return {};
    } catch (const tk::Failure& failure) {
        return QString::fromUtf8(failure.what());
    }
}

} // namespace

class PictureCacheTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The run whose cache is looked at: it starts with nothing kept.
    tk::TestHost host_{"/games/pet"};
    tk::Run run_{host_};

private slots:
    void cleanup() { testing::limitPictureCache(run_, tk::kPictureCacheBytes); }

    // Past Qt's own pixmap cache of 10 MiB, up to a picture the size of a photograph: the second
    // showing reads no file and decodes nothing; a change to the file is read at the next.
    void largePictureIsDecodedOnce_data() {
        QTest::addColumn<int>("side");
        QTest::newRow("2048 x 2048, 16 MiB decoded") << 2048;
        QTest::newRow("5000 x 5000, 95 MiB decoded") << 5000;
    }
    void largePictureIsDecodedOnce() {
        QFETCH(int, side);
        const QString path = dir_.filePath(QString("large%1.bmp").arg(side));
        writeLargeBitmap(path, side, side, Qt::red);
        letTheFileClockTick();

        const std::int64_t before = decodes(run_);
        const tk::Picture first = run_.picture(path.toStdString());
        QCOMPARE(first.widthPx(), side);
        QCOMPARE(decodes(run_), before + 1);
        const qint64 read = bytesRead();
        const tk::Picture second = run_.picture(path.toStdString());
        QVERIFY2(bytesRead() - read < 4096, qPrintable(QString::number(bytesRead() - read) + " bytes read"));
        QCOMPARE(decodes(run_), before + 1);
        QCOMPARE(topLeft(second), QColor(Qt::red));

        writeLargeBitmap(path, side, side, Qt::blue); // the same size, rewritten in place
        letTheFileClockTick();
        QCOMPARE(topLeft(run_.picture(path.toStdString())), QColor(Qt::blue));
        QCOMPARE(decodes(run_), before + 2);
        QCOMPARE(topLeft(run_.picture(path.toStdString())), QColor(Qt::blue));
        QCOMPARE(decodes(run_), before + 2);
        QCOMPARE(topLeft(first), QColor(Qt::red)); // a picture taken stays as it was read
        QVERIFY(QFile::remove(path));
    }

    // The bound holds every shipped picture and a 5000 x 5000 one beside them.
    void boundHoldsTheShippedPicturesAndALargeOne() {
        testing::forgetPictures(run_);
        const QString large = dir_.filePath("L1.bmp");
        writeLargeBitmap(large, 5000, 5000, Qt::green);
        letTheFileClockTick();
        std::vector<std::string> paths{large.toStdString()};
        const QDir dist(QString::fromStdString(testing::distDir()));
        for (const QString& file : dist.entryList({"*.bmp", "*.ico"}, QDir::Files))
            paths.push_back(dist.filePath(file).toStdString());
        QVERIFY(paths.size() > 40);
        for (const std::string& path : paths)
            run_.picture(path);
        const std::int64_t before = decodes(run_);
        for (int round = 0; round < 3; ++round)
            for (const std::string& path : paths)
                run_.picture(path);
        QCOMPARE(decodes(run_), before);
        QCOMPARE(testing::pictureCacheFigures(run_).pictures, std::int64_t(paths.size()));
        QVERIFY(testing::pictureCacheFigures(run_).bytes <= tk::kPictureCacheBytes);
        QVERIFY(QFile::remove(large));
    }

    // Past the bound the least recently shown picture goes first, and a picture larger than the
    // whole bound is shown without being kept.
    void leastRecentlyShownGoesFirst() {
        testing::forgetPictures(run_);
        const QStringList names{"a.bmp", "b.bmp", "c.bmp", "big.bmp"};
        for (const QString& name : names)
            testing::writeFile(dir_.filePath(name), testing::bitmapOf(name == "big.bmp" ? 256 : 64, 64, Qt::red));
        letTheFileClockTick();
        const std::int64_t picture = 64 * 64 * 4;
        testing::limitPictureCache(run_, 2 * picture + picture / 2); // room for two
        const auto show = [&](const char* name) {
            const std::int64_t before = decodes(run_);
            run_.picture(dir_.filePath(name).toStdString());
            return decodes(run_) - before; // 1: read from its file, 0: kept
        };
        QCOMPARE(show("a.bmp"), 1);
        QCOMPARE(show("b.bmp"), 1);
        QCOMPARE(show("a.bmp"), 0); // a is now the more recent
        QCOMPARE(show("c.bmp"), 1); // b goes
        QCOMPARE(show("a.bmp"), 0);
        QCOMPARE(show("c.bmp"), 0);
        QCOMPARE(show("b.bmp"), 1);
        QCOMPARE(testing::pictureCacheFigures(run_).bytes, 2 * picture);

        QCOMPARE(show("big.bmp"), 1);
        QCOMPARE(show("big.bmp"), 1);
        QCOMPARE(testing::pictureCacheFigures(run_).pictures, 2); // b and c still kept
        QCOMPARE(show("c.bmp"), 0);

        testing::limitPictureCache(run_, picture); // tightened: only the most recent stays
        QCOMPARE(testing::pictureCacheFigures(run_).pictures, 1);
        QCOMPARE(show("c.bmp"), 0);
    }

    // Refused with its own reason from its size or its header alone: the file is not read, nothing
    // is decoded. Both files are mostly holes, so they take no disk.
    void tooLargeIsRefusedBeforeItIsRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason");
        QTest::newRow("one byte longer than the largest picture file")
            << "long.bmp"
            << "the file is too large to hold a picture that can be shown";
        QTest::newRow("a one-bit bitmap of 16000 x 16000, 32 MB, 1 GB decoded")
            << "mono.bmp"
            << "the picture is too large to show: 16000 x 16000 pixels";
        QTest::newRow("a 24-bit bitmap of 6000 x 6000, 108 MB, 144 MB decoded")
            << "wide.bmp"
            << "the picture is too large to show: 6000 x 6000 pixels";
    }
    void tooLargeIsRefusedBeforeItIsRead() {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QString path = dir_.filePath(file);
        if (file == "long.bmp") {
            writeHollowBitmap(path, 4, 4, 24);
            QVERIFY(QFile::resize(path, tk::kLargestPictureFileBytes + 1));
        } else {
            writeHollowBitmap(path, file == "mono.bmp" ? 16000 : 6000, file == "mono.bmp" ? 16000 : 6000,
                              file == "mono.bmp" ? 1 : 24);
        }
        const std::int64_t before = decodes(run_);
        const qint64 read = bytesRead();
        const QString message = refusal(run_, path);
        QVERIFY2(message.contains(path + ": " + reason), qPrintable(message));
        QVERIFY2(bytesRead() - read < 64 * 1024, qPrintable(QString::number(bytesRead() - read) + " bytes read"));
        QCOMPARE(decodes(run_), before);
        QVERIFY(QFile::remove(path));
    }

    // Every run keeps its own pictures, so each program, and each test's fixture, starts with none
    // kept: a file one run keeps is read again by the next, and what that reads leaves the
    // first run's as they were.
    void everyRunKeepsItsOwn() {
        const std::string path = testing::distDir() + "/L1.bmp";
        tk::TestHost firstHost("/games/pet"), secondHost("/games/pet");
        tk::Run first(firstHost);
        first.picture(path);
        first.picture(path);
        QCOMPARE(decodes(first), 1);
        tk::Run second(secondHost);
        QCOMPARE(testing::pictureCacheFigures(second).pictures, 0);
        second.picture(path);
        QCOMPARE(decodes(second), 1);
        testing::forgetPictures(second);
        first.picture(path);
        QCOMPARE(decodes(first), 1);
        QCOMPARE(testing::pictureCacheFigures(first).pictures, 1);

        // A game's fixture starts with nothing kept, whatever the one before it showed.
        {
            testing::Fixture shown{"Mimzel10"};
            shown.start();
            QVERIFY(testing::pictureCacheFigures(shown.run).pictures > 0);
        }
        testing::Fixture fresh{"Mimzel10"};
        QCOMPARE(testing::pictureCacheFigures(fresh.run).pictures, 0);
        QCOMPARE(testing::pictureCacheFigures(fresh.run).decodes, 0);
    }

    // The largest picture that can be shown is shown: 8192 x 4096 at 24 bits, 96 MiB of file.
    void largestPictureIsShown() {
        const QString path = dir_.filePath("largest.bmp");
        writeLargeBitmap(path, 8192, 4096, Qt::yellow);
        QVERIFY(QFileInfo(path).size() <= tk::kLargestPictureFileBytes);
        const tk::Picture picture = run_.picture(path.toStdString());
        QCOMPARE(picture.widthPx(), 8192);
        QCOMPARE(topLeft(picture), QColor(Qt::yellow));
        QVERIFY(QFile::remove(path));
        testing::forgetPictures(run_);
    }
};

QTEST_MAIN(PictureCacheTest)
#include "PictureCacheTest.moc"
