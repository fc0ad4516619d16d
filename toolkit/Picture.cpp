// Picture reading. A file is read with the system's own calls, by the bytes of its path, so a
// folder named in any encoding works, and a file that cannot be opened says why. What is read is
// checked (PictureChecks.cpp) before Qt decodes it; a run keeps what it has shown (PictureCache.cpp).
#include "Picture.h"

#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Host.h"
#include "PictureCache.h"
#include "PictureChecks.h"
#include "PictureData.h"
#include "Words.h"

namespace tk {

int Picture::widthPx() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::heightPx() const { return data_ ? data_->pixmap.height() : 0; }

std::string openFailureReason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return translated("Failure", "file not found");
    case EACCES:
    case EPERM: return translated("Failure", "permission denied");
    case EISDIR: return translated("Failure", "not a file");
    default: return std::strerror(error);
    }
}

namespace {

using detail::bitmapShortfall;
using detail::Stamp;
using detail::tooLarge;

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The picture format its name asks for ("bmp", "ico"). Only that format's reader reads it: left
// to look at the content, Qt would read a GIF or a JPEG named L1.bmp, and show a truncated one as
// much of a picture as its bytes gave, with nothing to say it was cut short.
QByteArray formatOf(const std::string& fullPath) {
    const auto dot = fullPath.find_last_of("./");
    if (dot == std::string::npos || fullPath[dot] != '.')
        return {};
    return QByteArray::fromStdString(fullPath.substr(dot + 1)).toLower();
}

} // namespace

// The file is decoded as it is read, so its bytes and its pixels are never in memory together.
QPixmap detail::readPicture(const std::string& fullPath, struct stat& st, std::int64_t& decodes) {
    const auto fail = [&](const std::string& why) {
        return Failure(filledIn(translated("Failure", "Cannot load picture %1: %2"), {readablePath(fullPath), why}));
    };
    Descriptor file{::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        throw fail(openFailureReason(errno));
    // A file written to while it is read is read again from its start, a few times at most.
    for (int attempt = 1;; ++attempt) {
        if (::fstat(file.fd, &st) != 0)
            throw fail(std::strerror(errno));
        if (!S_ISREG(st.st_mode))
            throw fail(translated("Failure", "not a file"));
        if (st.st_size == 0)
            throw fail(translated("Failure", "the file is empty"));
        // Told by its size alone, before any of it is read.
        if (st.st_size > kLargestPictureFileBytes)
            throw fail(
                filledIn(translated("Failure",
                                    "the file is too large to hold a picture that can be shown: %1 bytes, at most %2"),
                         {std::to_string(st.st_size), std::to_string(kLargestPictureFileBytes)}));
        if (::lseek(file.fd, 0, SEEK_SET) != 0)
            throw fail(std::strerror(errno));
        const int fd = file.fd;
        const detail::ReadBytes readAt = [fd](std::int64_t at, unsigned char* into, std::int64_t bytes) {
            return std::int64_t(::pread(fd, into, static_cast<size_t>(bytes), at));
        };
        if (std::string shortfall = bitmapShortfall(readAt, st.st_size); !shortfall.empty())
            throw fail(shortfall);
        QFile device;
        if (!device.open(file.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw fail(device.errorString().toStdString());
        const QByteArray format = formatOf(fullPath);
        QImageReader reader(&device, format);
        reader.setAutoDetectImageFormat(format.isEmpty());
        if (!reader.canRead())
            throw fail(translated("Failure", "not a picture that can be read"));
        // Told by its header, before its pixels are read.
        const QSize declared = reader.size();
        if (std::string large = tooLarge(declared.width(), declared.height()); !large.empty())
            throw fail(large);
        // A compressed bitmap may leave pixels unset, which Qt leaves as the memory it decodes
        // into: given a cleared picture of the size and format it reads, it decodes into that.
        // (A negative height is a picture stored top-down.)
        QImage image;
        const qint64 rows = std::abs(qint64(declared.height()));
        if (detail::leavesPixelsUnset(readAt) && tooLarge(declared.width(), rows).empty()) {
            image = QImage(declared.width(), int(rows), reader.imageFormat());
            image.fill(0);
        }
        ++decodes;
        const bool decoded = reader.read(&image);
        struct stat after;
        if (::fstat(file.fd, &after) != 0)
            throw fail(std::strerror(errno));
        if (!(Stamp(after) == Stamp(st))) {
            if (attempt == 3)
                throw fail(translated("Failure", "the file changed every time it was read"));
            continue;
        }
        if (!decoded || image.isNull())
            throw fail(reader.errorString().toStdString());
        if (std::string large = tooLarge(image.width(), image.height()); !large.empty())
            throw fail(large);
        // Handed over, the decoded picture becomes the pixmap in place rather than being copied.
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (pixmap.isNull())
            throw fail(translated("Failure", "the picture cannot be shown"));
        return pixmap;
    }
}

Picture loadPicture(const std::string& fullPath) {
    struct stat st;
    std::int64_t decodes = 0;
    auto data = std::make_shared<PictureData>();
    data->pixmap = detail::readPicture(fullPath, st, decodes);
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = fullPath;
    return picture;
}

Picture layoutPicture(const std::string& name) {
    auto data = std::make_shared<PictureData>();
    if (!data->pixmap.load(QStringLiteral(":/layout/") + QString::fromStdString(name)))
        throw Failure(filledIn(translated("Failure", "Cannot load layout picture %1"), {name}));
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = name;
    return picture;
}

} // namespace tk
