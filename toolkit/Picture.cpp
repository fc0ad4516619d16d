// Picture loading. A file is read with the system's own calls, by the bytes of its path, so a
// folder named in any encoding works, and a file that cannot be opened says why.
//
// Showing the same file every tick must stay cheap, so every picture read is kept in Qt's pixmap
// cache, and found again under what one stat() says of the file now: device, inode, size, and the
// modification and status-change times to the nanosecond. A user can set the modification time
// back, but not the status-change time, which moves with every write and every change of
// permission; so a file rewritten, replaced or made unreadable is read (and checked) again at its
// next showing. That stat() is the only system call of a picture shown from the cache.
#include "Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmapCache>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unordered_map>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Host.h"
#include "PictureData.h"

namespace tk {

int Picture::widthPx() const { return data_ ? data_->pixmap.width() : 0; }
int Picture::heightPx() const { return data_ ? data_->pixmap.height() : 0; }

std::string openFailureReason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return "file not found";
    case EACCES:
    case EPERM: return "permission denied";
    case EISDIR: return "not a file";
    default: return std::strerror(error);
    }
}

namespace {

// What the file system says of a file; two equal stamps are the same bytes.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;
    long long changedNs = 0;

    explicit Stamp(const struct stat& st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size),
          modifiedNs(st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec),
          changedNs(st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec) {}
    bool operator==(const Stamp&) const = default;
};

struct Cached {
    Stamp stamp;
    QPixmapCache::Key key; // invalid once Qt's cache has let the pixmap go
    // The file changed within a clock tick of the file system before it was read: another change
    // in that same tick would leave the status-change time as it is, so the copy is not trusted
    // and the next showing reads the file again.
    bool racy;
};

constexpr off_t kLargestFileBytes = off_t(256) * 1024 * 1024;

// File times come from the kernel's coarse clock, a few milliseconds a tick.
constexpr long long kFileClockTickNs = 20'000'000;

long long nowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// One entry per file the game has shown: a few dozen at most.
std::unordered_map<std::string, Cached>& cache() {
    static std::unordered_map<std::string, Cached> entries;
    return entries;
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// Qt's BMP reader shows a file cut short as a whole picture with blank rows, so the length that a
// bitmap's header declares is checked here. Empty for a file that is not cut short (or no bitmap).
std::string bitmapShortfall(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    if (!bytes.startsWith("BM"))
        return {};
    // Little-endian fields of the header; the callers check that the header holds them.
    const auto le = [&](qsizetype at, int width) {
        quint32 value = 0;
        for (int k = width - 1; k >= 0; --k)
            value = value << 8 | static_cast<unsigned char>(bytes.at(at + k));
        return value;
    };
    const auto u16 = [&](qsizetype at) { return qint64(le(at, 2)); };
    const auto u32 = [&](qsizetype at) { return qint64(le(at, 4)); };
    const auto i32 = [&](qsizetype at) { return qint64(static_cast<qint32>(le(at, 4))); };
    const QByteArray head = bytes.left(54);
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
    const qint64 pixelBytes = uncompressed ? (std::abs(width) * bits + 31) / 32 * 4 * std::abs(height) : imageBytes;
    const qint64 declared = u32(10) + pixelBytes;
    return size < declared ? cut(declared) : std::string();
}

// The picture format its name asks for ("bmp", "ico"); Qt still looks at the content first.
QByteArray formatOf(const std::string& fullPath) {
    const auto dot = fullPath.find_last_of("./");
    if (dot == std::string::npos || fullPath[dot] != '.')
        return {};
    return QByteArray::fromStdString(fullPath.substr(dot + 1)).toLower();
}

// Reads a whole picture file, or says what is wrong with it. Gives the stamp of what it read.
QPixmap readWhole(const std::string& fullPath, struct stat& st) {
    const auto fail = [&](const std::string& why) {
        return Failure("Cannot load picture " + readablePath(fullPath) + ": " + why);
    };
    Descriptor file{::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        throw fail(openFailureReason(errno));
    if (::fstat(file.fd, &st) != 0)
        throw fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        throw fail("not a file");
    if (st.st_size == 0)
        throw fail("the file is empty");
    // Qt decodes no picture above 256 MiB; a larger file is not read into memory to learn that.
    if (st.st_size > kLargestFileBytes)
        throw fail("the file is too large for a picture: " + std::to_string(st.st_size) + " bytes");
    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw fail(std::strerror(errno));
        if (n == 0)
            break; // cut short while we read; the checks below say so
        got += n;
    }
    bytes.truncate(got);
    if (bytes.isEmpty())
        throw fail("the file is empty");
    if (std::string shortfall = bitmapShortfall(bytes); !shortfall.empty())
        throw fail(shortfall);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, formatOf(fullPath));
    if (!reader.canRead())
        throw fail("not a picture that can be read");
    QImage image = reader.read();
    if (image.isNull())
        throw fail(reader.errorString().toStdString());
    // Handed over, the decoded picture becomes the pixmap in place rather than being copied.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (pixmap.isNull())
        throw fail("the picture cannot be shown");
    return pixmap;
}

} // namespace

Picture loadPicture(const std::string& fullPath) {
    auto data = std::make_shared<PictureData>();
    struct stat st;
    auto& entries = cache();
    auto it = entries.find(fullPath);
    const bool hit = it != entries.end() && !it->second.racy && ::stat(fullPath.c_str(), &st) == 0 &&
                     S_ISREG(st.st_mode) && it->second.stamp == Stamp(st) &&
                     QPixmapCache::find(it->second.key, &data->pixmap);
    if (!hit) {
        if (it != entries.end()) {
            QPixmapCache::remove(it->second.key);
            entries.erase(it);
        }
        const long long readNs = nowNs();
        data->pixmap = readWhole(fullPath, st);
        const Stamp stamp(st);
        entries.insert_or_assign(
            fullPath, Cached{stamp, QPixmapCache::insert(data->pixmap), stamp.changedNs > readNs - kFileClockTickNs});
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
