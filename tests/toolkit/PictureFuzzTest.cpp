// Any file content is safe to load: thousands of damaged copies of the game's own bitmaps and
// icons (bytes changed, lengths cut, header fields set to extremes) each either load as a picture
// of sane size or fail with a message naming the file; none crashes or hangs the program.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <random>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "toolkit/Host.h"
#include "toolkit/Picture.h"

using testing::readDist;

namespace {

// One damaged copy; the same seed gives the same damage on every run.
QByteArray damaged(QByteArray bytes, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (pick(4)) {
    case 0: // a few bytes anywhere
        for (int i = 0, n = 1 + pick(8); i < n; ++i)
            bytes[pick(static_cast<int>(bytes.size()))] = static_cast<char>(rng());
        break;
    case 1: // cut short anywhere
        bytes.truncate(pick(static_cast<int>(bytes.size())));
        break;
    case 2: // a header field of 32 bits set to an extreme
    {
        const quint32 extremes[] = {0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu, 65535u, 100000u};
        const int at = pick(std::min<int>(static_cast<int>(bytes.size()) - 4, 60));
        qToLittleEndian<quint32>(extremes[pick(7)], bytes.data() + at);
        break;
    }
    default: // a header field of 16 bits set to an extreme
    {
        const quint16 extremes[] = {0, 1, 0x7fff, 0x8000, 0xffff, 33, 64};
        const int at = pick(std::min<int>(static_cast<int>(bytes.size()) - 2, 60));
        qToLittleEndian<quint16>(extremes[pick(7)], bytes.data() + at);
        break;
    }
    }
    return bytes;
}

} // namespace

class PictureFuzzTest : public QObject {
    Q_OBJECT

private slots:
    void damagedCopiesLoadOrFail_data() {
        QTest::addColumn<QString>("source");
        QTest::addRow("a pet bitmap") << "L1.bmp";
        QTest::addRow("the sun icon") << "sun.ico";
        QTest::addRow("the moon icon") << "moon02.ico";
        QTest::addRow("a food bitmap") << "fb_1.bmp";
    }
    void damagedCopiesLoadOrFail() {
        QFETCH(QString, source);
        const QByteArray original = readDist(source.toUtf8().constData());
        QTemporaryDir dir;
        std::mt19937 rng(20061);
        int loaded = 0, failed = 0;
        for (int i = 0; i < 1500; ++i) {
            // A new name each time, so that every load reads its file.
            const QString path = dir.filePath(QString("copy%1.%2").arg(i).arg(source.section('.', -1)));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(damaged(original, rng));
            out.close();
            try {
                const tk::Picture picture = tk::loadPicture(path.toStdString());
                QVERIFY(picture.widthPx() > 0 && picture.heightPx() > 0);
                QVERIFY(picture.widthPx() <= 65535 && picture.heightPx() <= 65535);
                ++loaded;
            } catch (const tk::Failure& failure) {
                QVERIFY2(QString(failure.what()).contains(path), failure.what());
                ++failed;
            }
        }
        // Both outcomes happen, so the damage reaches what matters.
        QVERIFY(loaded > 0);
        QVERIFY(failed > 0);
    }
};

QTEST_MAIN(PictureFuzzTest)
#include "PictureFuzzTest.moc"
