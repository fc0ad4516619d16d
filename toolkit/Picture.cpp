// Picture loading. QPixmap::load goes through Qt's pixmap cache, keyed by path, size and
// modification time, so showing the same file every tick stays cheap and a file that was removed
// or rewritten is still noticed.
#include "Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QString>
#include <QtEndian>

#include <cstdlib>
#include <unordered_set>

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

std::string whyUnreadable(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return "file not found";
    if (!info.isFile())
        return "not a file";
    if (info.size() == 0)
        return "the file is empty";
    if (std::string shortfall = bitmapShortfall(path); !shortfall.empty())
        return shortfall;
    QImageReader reader(path);
    if (!reader.canRead())
        return "not a picture that can be read";
    if (reader.read().isNull())
        return reader.errorString().toStdString();
    return "the picture cannot be shown";
}

} // namespace

Picture loadPicture(const std::string& fullPath) {
    const QString path = QString::fromStdString(fullPath);
    auto data = std::make_shared<PictureData>();
    if (!data->pixmap.load(path) || data->pixmap.isNull())
        throw Failure("Cannot load picture " + fullPath + ": " + whyUnreadable(path));
    // Pixmaps whose files were found whole, by Qt's cache key. A load that the pixmap cache
    // answers gives back the same pixmap of the same unchanged file, which then need not be
    // opened again on every tick; a file found cut short never gets in and fails every time.
    static std::unordered_set<qint64> whole;
    const qint64 key = data->pixmap.cacheKey();
    if (!whole.count(key)) {
        if (std::string shortfall = bitmapShortfall(path); !shortfall.empty())
            throw Failure("Cannot load picture " + fullPath + ": " + shortfall);
        if (whole.size() >= 4096)
            whole.clear(); // only a memo: forgetting costs one more check per picture
        whole.insert(key);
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
