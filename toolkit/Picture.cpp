// Picture loading. Every picture is looked up in Qt's pixmap cache under its file's path, size and
// modification time (to the millisecond), so showing the same file every tick stays cheap, and a
// file that was removed or rewritten is read again, and checked again, when next shown.
#include "Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QImageReader>
#include <QPixmapCache>
#include <QString>
#include <QtEndian>

#include <cstdlib>

#include "Host.h"
#include "PictureData.h"

namespace tk {

int Picture::widthPx() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::heightPx() const { return data_ ? data_->pixmap.height() : 0; }

namespace {

// Qt's BMP reader shows a file cut short as a whole picture with blank rows, so the length that a
// bitmap's header declares is checked here. Empty for a file that is not cut short (or no bitmap).
std::string bitmapShortfall(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    const QByteArray head = file.read(54);
    if (!head.startsWith("BM"))
        return {};
    const auto u16 = [&](int at) { return qint64(qFromLittleEndian<quint16>(head.constData() + at)); };
    const auto u32 = [&](int at) { return qint64(qFromLittleEndian<quint32>(head.constData() + at)); };
    const auto i32 = [&](int at) { return qint64(qFromLittleEndian<qint32>(head.constData() + at)); };
    const auto cut = [&](qint64 declared) {
        return "the file is cut short: " + std::to_string(size) + " of " + std::to_string(declared) + " bytes";
    };
    if (head.size() < 18)
        return cut(18);
    const qint64 headerBytes = 14 + u32(14);
    if (size < headerBytes || head.size() < 26)
        return cut(headerBytes);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageBytes = 0;
    if (headerBytes == 14 + 12) { // the old core header
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else {
        if (head.size() < 54)
            return cut(54);
        width = i32(18);
        height = i32(22);
        bits = u16(28);
        compression = u32(30);
        imageBytes = u32(34);
    }
    // Uncompressed rows are padded to four bytes; compressed data says its own length.
    const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
    const qint64 pixelBytes =
        uncompressed ? (std::abs(width) * bits + 31) / 32 * 4 * std::abs(height) : imageBytes;
    const qint64 declared = u32(10) + pixelBytes;
    return size < declared ? cut(declared) : std::string();
}

// Reads a whole picture file, or says what is wrong with it.
QPixmap readWhole(const QString& path, const std::string& fullPath) {
    const auto fail = [&](const std::string& why) { return Failure("Cannot load picture " + fullPath + ": " + why); };
    const QFileInfo info(path);
    if (!info.exists())
        throw fail("file not found");
    if (!info.isFile())
        throw fail("not a file");
    if (info.size() == 0)
        throw fail("the file is empty");
    if (std::string shortfall = bitmapShortfall(path); !shortfall.empty())
        throw fail(shortfall);
    QImageReader reader(path);
    if (!reader.canRead())
        throw fail("not a picture that can be read");
    const QImage image = reader.read();
    if (image.isNull())
        throw fail(reader.errorString().toStdString());
    QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull())
        throw fail("the picture cannot be shown");
    return pixmap;
}

} // namespace

Picture loadPicture(const std::string& fullPath) {
    const QString path = QString::fromStdString(fullPath);
    const QFileInfo info(path);
    const QString key = QStringLiteral("mimzel:%1:%2:%3")
                            .arg(info.absoluteFilePath())
                            .arg(info.size())
                            .arg(info.lastModified().toMSecsSinceEpoch());
    auto data = std::make_shared<PictureData>();
    if (!info.isFile() || !QPixmapCache::find(key, &data->pixmap)) {
        data->pixmap = readWhole(path, fullPath);
        QPixmapCache::insert(key, data->pixmap);
    }
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = fullPath;
    return picture;
}

Picture layoutPicture(const std::string& name) {
    auto data = std::make_shared<PictureData>();
    if (!data->pixmap.load(QStringLiteral(":/layout/") + QString::fromStdString(name)))
        throw Failure("Cannot load layout picture " + name);
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = name;
    return picture;
}

} // namespace tk
