// Any file content is safe to load: crafted headers at and past every limit, run-length
// compressed bitmaps cut short or running off the picture, and thousands of damaged copies of the
// game's own bitmaps and icons each either load as a picture of sane size or fail with a message
// naming the file; none crashes or hangs the program. The crafted files are also the seeds of the
// picture fuzz targets (tests/fuzz/seeds/), and each row checks that its seed is its bytes.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <random>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "toolkit/Host.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureData.h"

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

// ---- Picture files written field by field, so that a row can set any field to anything ----

void put16(QByteArray& bytes, int at, quint16 value) { qToLittleEndian<quint16>(value, bytes.data() + at); }
void put32(QByteArray& bytes, int at, quint32 value) { qToLittleEndian<quint32>(value, bytes.data() + at); }
QByteArray le16(quint16 value) {
    QByteArray bytes(2, '\0');
    put16(bytes, 0, value);
    return bytes;
}
QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    put32(bytes, 0, value);
    return bytes;
}

// Where a bitmap's fields are (the file header, then the 40-byte info header).
enum BitmapField {
    kPixelsFrom = 10,
    kHeaderBytes = 14,
    kWidth = 18,
    kHeight = 22,
    kBits = 28,
    kImageBytes = 34,
    kColours = 46
};
// Where an icon's fields are: its directory, its one entry, and the bitmap header the entry points to.
enum IconField {
    kCount = 4,
    kEntryWidth = 6,
    kEntryHeight = 7,
    kEntryBits = 12,
    kEntryBytes = 14,
    kEntryFrom = 18,
    kDibWidth = 22 + 4,
    kDibHeight = 22 + 8,
    kDibBits = 22 + 14,
    kDibColours = 22 + 32
};

constexpr int kSide = 32; // every crafted picture is 32 x 32 unless a row says otherwise

// The colour index of a pixel, counted from the bottom-left as a bitmap stores it: whole rows of one
// colour and rows of short stripes, so that a compressed row has long runs and absolute stretches.
int indexAt(int x, int y, int colours) { return (y % 4 == 0 ? y / 4 : x / 3 + y) % colours; }
QRgb colourOf(int index) { return qRgb(index * 16 % 256, 255 - index, index * 37 % 256); }

QByteArray colourTable(int colours) {
    QByteArray table;
    for (int i = 0; i < colours; ++i) {
        const QRgb c = colourOf(i);
        table += char(qBlue(c));
        table += char(qGreen(c));
        table += char(qRed(c));
        table += '\0';
    }
    return table;
}

// A bitmap with the 40-byte info header, its colour table and its pixels as given.
QByteArray bitmapFile(int bits, quint32 compression, int colours, const QByteArray& pixels) {
    const QByteArray table = colourTable(colours);
    QByteArray bytes = "BM" + le32(quint32(54 + table.size() + pixels.size())) + le32(0) + le32(54 + table.size());
    bytes += le32(40) + le32(kSide) + le32(kSide) + le16(1) + le16(bits) + le32(compression) +
             le32(quint32(pixels.size())) + le32(2835) + le32(2835) + le32(0) + le32(0);
    return bytes + table + pixels;
}

// The pixels of a `side` x `side` picture at three bytes a pixel (blue, green, red) or four (and
// opaque), rows bottom-up; a row of 32 such pixels needs no padding.
QByteArray truePixels(int side, int bytesAPixel) {
    QByteArray pixels;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb c = colourOf(indexAt(x, y, 256));
            pixels += char(qBlue(c));
            pixels += char(qGreen(c));
            pixels += char(qRed(c));
            if (bytesAPixel == 4)
                pixels += char(0xff);
        }
    return pixels;
}

// 24 bits a pixel, rows bottom-up; `coreHeader` writes the old 12-byte header with 16-bit sides.
QByteArray bitmap24(bool coreHeader = false) {
    const QByteArray pixels = truePixels(kSide, 3);
    if (!coreHeader)
        return bitmapFile(24, 0, 0, pixels);
    return "BM" + le32(quint32(26 + pixels.size())) + le32(0) + le32(26) + le32(12) + le16(kSide) + le16(kSide) +
           le16(1) + le16(24) + pixels;
}

// 8 bits a pixel with a full table of 256 colours, its count given as 0 ("all of them").
QByteArray bitmap8() {
    QByteArray pixels;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            pixels += char(indexAt(x, y, 256));
    return bitmapFile(8, 0, 256, pixels);
}

// Run-length compressed (RLE8 at 8 bits, RLE4 at 4), every row ended by its escape and the last by
// the end of the picture. An encoded run for three or more equal pixels, an absolute run (padded to
// two bytes) for a stretch of three or more unequal ones, and single pixels as runs of one.
// `edit` may change or replace the stream before it is written.
QByteArray rleBitmap(int bits, const std::function<void(QByteArray&)>& edit = {}) {
    const int colours = 1 << bits;
    QByteArray data;
    for (int y = 0; y < kSide; ++y) {
        int x = 0;
        const auto at = [&](int i) { return indexAt(i, y, colours); };
        const auto runFrom = [&](int i) {
            int n = 1;
            while (i + n < kSide && at(i + n) == at(i))
                ++n;
            return n;
        };
        while (x < kSide) {
            if (const int run = runFrom(x); run >= 3 || x + run == kSide) {
                data += char(run);
                data += char(bits == 8 ? at(x) : at(x) << 4 | at(x));
                x += run;
                continue;
            }
            int n = 0; // an absolute stretch up to the next run of three
            while (x + n < kSide && runFrom(x + n) < 3)
                n += runFrom(x + n);
            if (n < 3) {
                data += char(1);
                data += char(bits == 8 ? at(x) : at(x) << 4);
                ++x;
                continue;
            }
            data += '\0';
            data += char(n);
            QByteArray stretch;
            for (int i = 0; i < n; ++i) {
                if (bits == 8)
                    stretch += char(at(x + i));
                else if (i % 2 == 0)
                    stretch += char(at(x + i) << 4);
                else
                    stretch[stretch.size() - 1] = char(stretch.back() | at(x + i));
            }
            if (stretch.size() % 2)
                stretch += '\0';
            data += stretch;
            x += n;
        }
        data += '\0';
        data += char(y + 1 == kSide ? 1 : 0);
    }
    if (edit)
        edit(data);
    return bitmapFile(bits, bits == 8 ? 1 : 2, colours, data);
}

// An icon of one `side` x `side` picture at 32 bits a pixel with its mask.
QByteArray iconFile(int side = kSide) {
    QByteArray image = truePixels(side, 4);
    image += QByteArray((side + 31) / 32 * 4 * side, '\0'); // the mask: every pixel shows
    const QByteArray dib = le32(40) + le32(side) + le32(2 * side) + le16(1) + le16(32) + le32(0) +
                           le32(quint32(image.size())) + le32(0) + le32(0) + le32(0) + le32(0) + image;
    const char sideByte = char(side == 256 ? 0 : side);
    return le16(0) + le16(1) + le16(1) + sideByte + sideByte + '\0' + '\0' + le16(1) + le16(32) +
           le32(quint32(dib.size())) + le32(22) + dib;
}

// A copy with one field set.
QByteArray with32(QByteArray bytes, int at, quint32 value) {
    put32(bytes, at, value);
    return bytes;
}
QByteArray with16(QByteArray bytes, int at, quint16 value) {
    put16(bytes, at, value);
    return bytes;
}
QByteArray with8(QByteArray bytes, int at, quint8 value) {
    bytes[at] = char(value);
    return bytes;
}

// The folder of the fuzz targets' seeds, a sub-folder per kind of file ("bmp", "ico").
QString seedPath(const QString& file) {
    return QStringLiteral(MIMZEL_FUZZ_SEEDS) + "/" + file.section('.', -1) + "/" + file;
}

// Loads `bytes` as `file` and checks the outcome against `expected`: "W x H" for a picture of that
// size, otherwise the words the failure message ends with after the file's name. The committed seed
// of the same name must hold the same bytes; MIMZEL_WRITE_SEEDS=1 writes it instead.
void checkCrafted(const QString& file, const QByteArray& bytes, const QString& expected) {
    if (qEnvironmentVariableIntValue("MIMZEL_WRITE_SEEDS") == 1) {
        QDir().mkpath(QFileInfo(seedPath(file)).path());
        testing::writeFile(seedPath(file), bytes);
    }
    QFile seed(seedPath(file));
    QVERIFY2(seed.open(QIODevice::ReadOnly),
             qPrintable(seedPath(file) + " is missing; MIMZEL_WRITE_SEEDS=1 writes it"));
    QVERIFY2(seed.readAll() == bytes,
             qPrintable(seedPath(file) + " is not this row's bytes; MIMZEL_WRITE_SEEDS=1 writes it"));

    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    testing::writeFile(path, bytes);
    QString outcome;
    try {
        const tk::Picture picture = tk::loadPicture(path.toStdString());
        outcome = QString("%1 x %2").arg(picture.widthPx()).arg(picture.heightPx());
    } catch (const tk::Failure& failure) {
        outcome = QString::fromUtf8(failure.what());
        QVERIFY2(outcome.startsWith("Cannot load picture " + path + ": "), failure.what());
        outcome = outcome.mid(QString("Cannot load picture " + path + ": ").size());
    }
    QVERIFY2(outcome.startsWith(expected), qPrintable("got: " + outcome));
}

// A small JPEG of the game's teal, made by Qt.
QByteArray jpegFile() {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Every size a header gives is checked before it is used, whatever it says: the result is the
// picture or the message naming the file, never an overflow.
void addCraftedHeaderRows() {
    const QByteArray bmp = bitmap24();
    const auto sized = [&](qint32 width, qint32 height, quint16 bits) {
        return with16(with32(with32(bmp, kWidth, quint32(width)), kHeight, quint32(height)), kBits, bits);
    };
    const QString cut = "the file is cut short: " + QString::number(bmp.size()) + " of ";
    const QString large = "the picture is too large to show: ";
    // Qt's own words for a header it will not read.
    const QString unreadable = "Unable to read image data";
    const QString notPicture = "not a picture that can be read";
    QTest::newRow("bitmap as written") << "whole.bmp" << bmp << "32 x 32";
    QTest::newRow("width 0x7fffffff") << "width-max.bmp" << sized(0x7fffffff, 32, 24) << large + "2147483647 x 32";
    QTest::newRow("height 0x7fffffff") << "height-max.bmp" << sized(32, 0x7fffffff, 24) << large + "32 x 2147483647";
    QTest::newRow("both 0x7fffffff") << "both-max.bmp" << sized(0x7fffffff, 0x7fffffff, 24)
                                     << large + "2147483647 x 2147483647";
    QTest::newRow("both 0x7fffffff at 65535 bits")
        << "both-max-bits-max.bmp" << sized(0x7fffffff, 0x7fffffff, 65535) << large;
    QTest::newRow("width -2^31") << "width-min.bmp" << sized(INT_MIN, 32, 24) << large + "2147483648 x 32";
    QTest::newRow("height -2^31") << "height-min.bmp" << sized(32, INT_MIN, 24) << large + "32 x 2147483648";
    QTest::newRow("height -0x7fffffff") << "height-min1.bmp" << sized(32, -0x7fffffff, 24) << large + "32 x 2147483647";
    QTest::newRow("65535 bits a pixel") << "bits-max.bmp" << sized(32, 32, 65535) << cut + "8388534 bytes";
    QTest::newRow("32 bits a pixel in a file of 24") << "bits-32.bmp" << sized(32, 32, 32) << cut + "4150 bytes";
    QTest::newRow("0 bits a pixel") << "bits-0.bmp" << sized(32, 32, 0) << unreadable;
    // The largest legal sides declare every byte exactly (at one bit, after the table of two colours
    // Qt reads); one more pixel is too large.
    QTest::newRow("8192 x 4096 at 32 bits") << "largest-32.bmp" << sized(8192, 4096, 32) << cut + "134217782 bytes";
    QTest::newRow("5792 x 5792 at 24 bits") << "largest-square.bmp" << sized(5792, 5792, 24) << cut + "100641846 bytes";
    QTest::newRow("33554432 x 1 at 1 bit") << "largest-row.bmp" << sized(33554432, 1, 1) << cut + "4194366 bytes";
    QTest::newRow("8192 x 4097") << "past-largest.bmp" << sized(8192, 4097, 24) << large + "8192 x 4097";
    QTest::newRow("33554433 x 1") << "past-largest-row.bmp" << sized(33554433, 1, 1) << large + "33554433 x 1";
    QTest::newRow("top-down, height -32") << "top-down.bmp" << sized(32, -32, 24) << "32 x 32";
    QTest::newRow("top-down, 8192 x -4096")
        << "top-down-largest.bmp" << sized(8192, -4096, 32) << cut + "134217782 bytes";
    QTest::newRow("width 0") << "width-0.bmp" << sized(0, 32, 24) << unreadable;
    // Qt reads the pixel offset as signed, and one past 2^31 as none: the pixels follow the headers.
    QTest::newRow("pixels from byte 0xffffffff")
        << "pixels-from-max.bmp" << with32(bmp, kPixelsFrom, 0xffffffffu) << "32 x 32";
    QTest::newRow("pixels from byte 0x7fffffff")
        << "pixels-from-max31.bmp" << with32(bmp, kPixelsFrom, 0x7fffffffu) << cut + "2147486719 bytes";
    QTest::newRow("header of 0xffffffff bytes")
        << "header-max.bmp" << with32(bmp, kHeaderBytes, 0xffffffffu) << cut + "4294967309 bytes";
    QTest::newRow("image size 0xffffffff")
        << "image-size-max.bmp" << with32(bmp, kImageBytes, 0xffffffffu) << "32 x 32";
    QTest::newRow("old core header") << "core.bmp" << bitmap24(true) << "32 x 32";
    QTest::newRow("old core header, 65535 x 65535")
        << "core-max.bmp" << with16(with16(bitmap24(true), 18, 65535), 20, 65535) << large + "65535 x 65535";
    // The colour table: a count of 0 means all 256; more than 256 Qt refuses.
    const QByteArray indexed = bitmap8();
    QTest::newRow("8 bits, colour count 0") << "palette-0.bmp" << indexed << "32 x 32";
    QTest::newRow("8 bits, colour count 256") << "palette-256.bmp" << with32(indexed, kColours, 256) << "32 x 32";
    QTest::newRow("8 bits, colour count 0xffffffff")
        << "palette-max.bmp" << with32(indexed, kColours, 0xffffffffu) << unreadable;
    QTest::newRow("8 bits, colour count 0, table cut") << "palette-cut.bmp" << indexed.left(54 + 512) << cut.left(23);
    // A picture is read as the format its name gives and no other: a GIF or a JPEG by another
    // name is no picture, whole or cut short (Qt, left to the content, showed a cut one in part).
    const QByteArray gif = QByteArray::fromBase64("R0lGODdhAAABAEdJUCxGAQAgAAAAegACMgEAAAAAODdhegA=");
    const QByteArray jpeg = jpegFile();
    QTest::newRow("a GIF named .ico, cut short") << "gif.ico" << gif << notPicture;
    QTest::newRow("a GIF named .bmp, cut short") << "gif.bmp" << gif << notPicture;
    QTest::newRow("a JPEG named .bmp") << "jpeg.bmp" << jpeg << notPicture;
    QTest::newRow("a JPEG named .bmp, cut short") << "jpeg-cut.bmp" << jpeg.left(jpeg.size() / 2) << notPicture;
    QTest::newRow("a JPEG named .ico") << "jpeg.ico" << jpeg << notPicture;

    // An icon: its directory gives sides of 1 to 256 (0 for 256) and where its bitmap is; the
    // bitmap's own header gives its sides again (the height doubled for the mask).
    const QByteArray ico = iconFile();
    QTest::newRow("icon as written") << "whole.ico" << ico << "32 x 32";
    QTest::newRow("icon of 256 x 256") << "largest.ico" << iconFile(256) << "256 x 256";
    QTest::newRow("icon, directory sides 0")
        << "entry-sides-0.ico" << with8(with8(ico, kEntryWidth, 0), kEntryHeight, 0) << "32 x 32";
    QTest::newRow("icon, 65535 entries") << "count-max.ico" << with16(ico, kCount, 65535) << "32 x 32";
    QTest::newRow("icon, entry of 0xffffffff bytes")
        << "entry-bytes-max.ico" << with32(ico, kEntryBytes, 0xffffffffu) << unreadable;
    QTest::newRow("icon, bitmap at byte 0xffffffff")
        << "entry-from-max.ico" << with32(ico, kEntryFrom, 0xffffffffu) << unreadable;
    QTest::newRow("icon, entry at 65535 bits") << "entry-bits-max.ico" << with16(ico, kEntryBits, 65535) << notPicture;
    QTest::newRow("icon, bitmap width 0x7fffffff")
        << "dib-width-max.ico" << with32(ico, kDibWidth, 0x7fffffff) << "32 x 32";
    QTest::newRow("icon, bitmap height 0x7fffffff")
        << "dib-height-max.ico" << with32(ico, kDibHeight, 0x7fffffff) << "32 x 32";
    QTest::newRow("icon, bitmap height -2^31")
        << "dib-height-min.ico" << with32(ico, kDibHeight, 0x80000000u) << "32 x 32";
    QTest::newRow("icon, bitmap at 65535 bits") << "dib-bits-max.ico" << with16(ico, kDibBits, 65535) << unreadable;
    QTest::newRow("icon, bitmap colour count 0xffffffff")
        << "dib-palette-max.ico" << with32(ico, kDibColours, 0xffffffffu) << "32 x 32";
}

// A 32 x 32 bitmap with a header of `headerBytes` (12, the old core header; 40; 108, V4; 124, V5)
// at `bits` a pixel, with what Qt reads between the header and the pixels: the colour table at 1,
// 4 and 8 bits (three bytes a colour after the core header, four after the others), or for
// `bitFields` the three colour masks (after the 40-byte header; V4 and V5 hold their own).
struct BitmapKind {
    const char* name;
    int headerBytes;
    int bits;
    bool bitFields;
};
constexpr BitmapKind kBitmapKinds[] = {{"1 bit", 40, 1, false},          {"4 bits", 40, 4, false},
                                       {"8 bits", 40, 8, false},         {"16 bits", 40, 16, false},
                                       {"24 bits", 40, 24, false},       {"32 bits", 40, 32, false},
                                       {"16-bit fields", 40, 16, true},  {"32-bit fields", 40, 32, true},
                                       {"core, 1 bit", 12, 1, false},    {"core, 8 bits", 12, 8, false},
                                       {"core, 24 bits", 12, 24, false}, {"V4, 8 bits", 108, 8, false},
                                       {"V4, 24 bits", 108, 24, false},  {"V4, 16-bit fields", 108, 16, true},
                                       {"V5, 4 bits", 124, 4, false},    {"V5, 32-bit fields", 124, 32, true}};

QString fileNameOf(const BitmapKind& kind) { return QString(kind.name).replace(", ", "-").replace(' ', '-'); }

// Its bytes, the pixel offset in its file header pointing right after the table; `pixelsFrom` is
// that offset.
QByteArray kindBitmap(const BitmapKind& kind, int& pixelsFrom) {
    const quint32 compression = kind.bitFields ? 3 : 0;
    const int colours = kind.bits <= 8 ? 1 << kind.bits : 0;
    QByteArray header;
    if (kind.headerBytes == 12) {
        header = le32(12) + le16(kSide) + le16(kSide) + le16(1) + le16(kind.bits);
    } else {
        header = le32(kind.headerBytes) + le32(kSide) + le32(kSide) + le16(1) + le16(kind.bits) + le32(compression) +
                 le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
    }
    const QByteArray masks =
        kind.bits == 16 ? le32(0xf800) + le32(0x07e0) + le32(0x001f) : le32(0xff0000) + le32(0xff00) + le32(0xff);
    if (kind.headerBytes >= 108) { // the masks, no alpha, sRGB, and endpoints and gammas unused
        header += masks + le32(0) + QByteArray("BGRs", 4) + QByteArray(36 + 12, '\0');
        if (kind.headerBytes == 124)
            header += QByteArray(16, '\0'); // intent, profile and the reserved field
    }
    QByteArray between = kind.bitFields && kind.headerBytes == 40 ? masks : QByteArray();
    if (colours) {
        between = colourTable(colours);
        if (kind.headerBytes == 12) // three bytes a colour: blue, green, red
            for (qsizetype at = between.size() - 1; at >= 0; at -= 4)
                between.remove(at, 1);
    }
    QByteArray pixels;
    const int rowBytes = (kSide * kind.bits + 31) / 32 * 4;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < rowBytes; ++x)
            pixels += char((x * 7 + y * 13) ^ (y << 4));
    pixelsFrom = 14 + int(header.size() + between.size());
    return "BM" + le32(quint32(pixelsFrom + pixels.size())) + le32(0) + le32(quint32(pixelsFrom)) + header + between +
           pixels;
}

// The pixel offsets a row points inside the headers: in the file header, in the header of the
// sides, and in the colour table or the masks.
QList<std::pair<QString, int>> offsetsInside(const BitmapKind& kind, int pixelsFrom) {
    QList<std::pair<QString, int>> offsets = {{"in the file header", 0}, {"in the header's sides", 18}};
    if (kind.headerBytes > 40)
        offsets.append({"in the V4 header's colour space", 100});
    if (kind.bits <= 8)
        offsets.append({"in the colour table", 14 + kind.headerBytes + 4});
    else if (kind.bitFields && kind.headerBytes == 40)
        offsets.append({"in the masks", 14 + 40 + 4});
    offsets.append({"one before the pixels", pixelsFrom - 1});
    return offsets;
}

// Qt's reader takes a bitmap's pixels from after its headers, colour table and masks, or from the
// pixel offset when that is further on; so a file whose offset points inside its headers, cut
// short by as much as the offset claims, ends before its last row: the old count took it for
// whole and Qt showed a top row of memory left over from elsewhere. Whole, it is shown.
void addPixelOffsetRows() {
    const QString cut = "the file is cut short: ";
    for (const BitmapKind& kind : kBitmapKinds) {
        int pixelsFrom = 0;
        const QByteArray whole = kindBitmap(kind, pixelsFrom);
        const int pixelBytes = int(whole.size()) - pixelsFrom;
        const QString file = fileNameOf(kind);
        QTest::addRow("%s, whole", kind.name) << file + "-whole.bmp" << whole << "32 x 32";
        for (const auto& [where, offset] : offsetsInside(kind, pixelsFrom)) {
            const QByteArray pointed = with32(whole, kPixelsFrom, quint32(offset));
            QTest::addRow("%s, pixels from byte %d (%s), whole", kind.name, offset, qPrintable(where))
                << file + "-from-" + QString::number(offset) + ".bmp" << pointed << "32 x 32";
            QTest::addRow("%s, pixels from byte %d (%s), cut to match", kind.name, offset, qPrintable(where))
                << file + "-from-" + QString::number(offset) + "-cut.bmp" << pointed.left(offset + pixelBytes)
                << cut + QString("%1 of %2 bytes").arg(offset + pixelBytes).arg(whole.size());
        }
        QTest::addRow("%s, one byte short", kind.name)
            << file + "-short.bmp" << whole.left(whole.size() - 1)
            << cut + QString("%1 of %2 bytes").arg(whole.size() - 1).arg(whole.size());
    }
    // A pet's own bitmap so (24 bits, 54 bytes of headers): pixels from byte 0, cut to 3072 bytes.
    QTest::newRow("L1.bmp, pixels from byte 0, cut to 3072 bytes")
        << "L1-from-0-cut.bmp" << with32(readDist("L1.bmp"), kPixelsFrom, 0).left(3072) << cut + "3072 of 3126 bytes";
}

// A run-length compressed bitmap is refused when its data stops before the end of the picture or
// runs outside it, whatever its image-size field says, and shown whole otherwise.
void addCompressedBitmapRows() {
    const QString cut = "the file is cut short: ";
    const QString outside = "the compressed pixels run outside the 32 x 32 picture";
    for (const int bits : {8, 4}) {
        const QString kind = QString("rle%1").arg(bits);
        const QByteArray whole = rleBitmap(bits);
        const int dataFrom = 54 + 4 * (1 << bits);
        const int dataBytes = int(whole.size()) - dataFrom;
        const QByteArray sizeless = with32(whole, kImageBytes, 0);
        QTest::addRow("%s whole", qPrintable(kind)) << kind + "-whole.bmp" << whole << "32 x 32";
        QTest::addRow("%s whole, size 0", qPrintable(kind)) << kind + "-whole-size-0.bmp" << sizeless << "32 x 32";
        const std::pair<const char*, int> cuts[] = {{"headers and colour table", 0},
                                                    {"two data bytes", 2},
                                                    {"half the data", dataBytes / 2},
                                                    {"all but the end of the picture", dataBytes - 2},
                                                    {"one byte short", dataBytes - 1}};
        for (const auto& [where, kept] : cuts) {
            QTest::addRow("%s cut to %s", qPrintable(kind), where)
                << kind + "-cut-" + QString::number(kept) + ".bmp" << whole.left(dataFrom + kept) << cut;
            QTest::addRow("%s cut to %s, size 0", qPrintable(kind), where)
                << kind + "-cut-" + QString::number(kept) + "-size-0.bmp" << sizeless.left(dataFrom + kept) << cut;
        }
        // The escapes used otherwise: a jump within the picture and an early end leave pixels unset,
        // which a bitmap may do.
        QTest::addRow("%s jump within the picture", qPrintable(kind))
            << kind + "-jump.bmp" << rleBitmap(bits, [](QByteArray& d) { d = QByteArray("\0\2\4\2\3\5\0\1", 8); })
            << "32 x 32";
        QTest::addRow("%s ends after one row", qPrintable(kind))
            << kind + "-early-end.bmp" << rleBitmap(bits, [](QByteArray& d) { d = QByteArray("\x20\1\0\1", 4); })
            << "32 x 32";
        QTest::addRow("%s run past its row", qPrintable(kind))
            << kind + "-long-run.bmp" << rleBitmap(bits, [](QByteArray& d) { d.prepend(QByteArray("\x21\1", 2)); })
            << outside;
        QTest::addRow("%s absolute run past its row", qPrintable(kind))
            << kind + "-long-absolute.bmp"
            << rleBitmap(bits, [](QByteArray& d) { d.prepend(QByteArray("\x1f\1\0\3\1\1\1\0", 8)); }) << outside;
        QTest::addRow("%s jump above the picture", qPrintable(kind))
            << kind + "-jump-out.bmp" << rleBitmap(bits, [](QByteArray& d) { d.prepend(QByteArray("\0\2\0\x21", 4)); })
            << outside;
        QTest::addRow("%s rows past the top", qPrintable(kind))
            << kind + "-rows-out.bmp" << rleBitmap(bits, [](QByteArray& d) { d.prepend(QByteArray(2 * 33, '\0')); })
            << outside;
    }
}

} // namespace

class PictureFuzzTest : public QObject {
    Q_OBJECT

private slots:
    // Crafted headers and compressed bitmaps, each row a seed of the fuzz targets too.
    void craftedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        addCraftedHeaderRows();
        addPixelOffsetRows();
        addCompressedBitmapRows();
    }
    void craftedFiles() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        checkCrafted(file, bytes, expected);
    }

    // What Qt decodes from the crafted compressed bitmaps is the picture they were made from, so the
    // rows above test whole pictures.
    void wholeCompressedBitmapsShowTheirPixels_data() {
        QTest::addColumn<int>("bits");
        QTest::newRow("RLE8") << 8;
        QTest::newRow("RLE4") << 4;
    }
    void wholeCompressedBitmapsShowTheirPixels() {
        QFETCH(int, bits);
        QTemporaryDir dir;
        const QString path = dir.filePath("whole.bmp");
        testing::writeFile(path, rleBitmap(bits));
        const QImage image = tk::loadPicture(path.toStdString()).data()->pixmap.toImage();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                QCOMPARE(QColor(image.pixel(x, kSide - 1 - y)), QColor(colourOf(indexAt(x, y, 1 << bits))));
    }

    // A compressed bitmap whose pixels end after its first row leaves the others unset, which
    // Qt's reader leaves as the memory it decodes into: they show the table's first colour, not
    // what that memory held before (here a picture of another colour, just let go).
    void unsetPixelsOfACompressedBitmapShowItsFirstColour_data() {
        QTest::addColumn<int>("bits");
        QTest::newRow("RLE8") << 8;
        QTest::newRow("RLE4") << 4;
    }
    void unsetPixelsOfACompressedBitmapShowItsFirstColour() {
        QFETCH(int, bits);
        QTemporaryDir dir;
        const QString path = dir.filePath("early-end.bmp");
        testing::writeFile(path, rleBitmap(bits, [](QByteArray& d) { d = QByteArray("\x20\1\0\1", 4); }));
        for (int i = 0; i < 8; ++i) {
            QImage before(kSide, kSide, QImage::Format_Indexed8);
            before.fill(0x5a);
        }
        const QImage image = tk::loadPicture(path.toStdString()).data()->pixmap.toImage();
        for (int y = 0; y < kSide - 1; ++y)
            for (int x = 0; x < kSide; ++x)
                QCOMPARE(QColor(image.pixel(x, y)), QColor(colourOf(0)));
    }

    // A whole bitmap whose pixel offset points inside its headers shows the picture it shows with
    // the offset right, read from after the headers.
    void offsetInsideTheHeadersShowsThePixelsAfterThem_data() {
        QTest::addColumn<int>("kindIndex");
        for (int i = 0; i < int(std::size(kBitmapKinds)); ++i)
            QTest::newRow(kBitmapKinds[i].name) << i;
    }
    void offsetInsideTheHeadersShowsThePixelsAfterThem() {
        QFETCH(int, kindIndex);
        const BitmapKind& kind = kBitmapKinds[kindIndex];
        int pixelsFrom = 0;
        const QByteArray whole = kindBitmap(kind, pixelsFrom);
        QTemporaryDir dir;
        testing::writeFile(dir.filePath("right.bmp"), whole);
        const QImage right = tk::loadPicture(dir.filePath("right.bmp").toStdString()).data()->pixmap.toImage();
        for (const auto& [where, offset] : offsetsInside(kind, pixelsFrom)) {
            const QString path = dir.filePath(QString("from-%1.bmp").arg(offset));
            testing::writeFile(path, with32(whole, kPixelsFrom, quint32(offset)));
            QVERIFY2(tk::loadPicture(path.toStdString()).data()->pixmap.toImage() == right, qPrintable(where));
        }
    }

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
