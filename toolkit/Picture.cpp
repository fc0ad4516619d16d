// Picture loading. A file is read with the system's own calls, by the bytes of its path, so a
// folder named in any encoding works, and a file that cannot be opened says why.
//
// Showing the same file every tick must stay cheap, so every picture read is kept, decoded, and
// found again under what one stat() says of the file now: device, inode, size, and the
// modification and status-change times to the nanosecond. A user can set the modification time
// back, but not the status-change time, which moves with every write and every change of
// permission; so a file rewritten, replaced or made unreadable is read (and checked) again at its
// next showing. That stat() is the only system call of a picture shown from the cache.
//
// The cache is the toolkit's own rather than Qt's pixmap cache: Qt's keeps 10 MiB and holds no
// picture larger than that, so a large picture a player drops in would be decoded at every step
// of the walk. Ours keeps every picture shown up to kPictureCacheBytes in all, and past that lets
// the least recently shown go.
#include "Picture.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <list>
#include <memory>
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

// File times come from the kernel's coarse clock, a few milliseconds a tick.
constexpr long long kFileClockTickNs = 20'000'000;

long long nowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class Cache;
Cache& cache();

// Every picture shown, by its file's path, with the least recently shown last in line: one entry
// per file the game has shown, a few dozen at most.
class Cache {
public:
    // The picture kept for this path, when the file is still what was read; else null, and a copy
    // that is no longer the file's is let go, so that a file failing now is not shown from it later.
    std::shared_ptr<const PictureData> find(const std::string& path) {
        const auto it = entries_.find(path);
        if (it == entries_.end())
            return nullptr;
        struct stat st;
        if (it->second.racy || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            !(it->second.stamp == Stamp(st))) {
            remove(it);
            return nullptr;
        }
        recent_.splice(recent_.begin(), recent_, it->second.inLine);
        return it->second.data;
    }
    // Keeps a picture just read. `racy`: the file changed within a clock tick of the file system
    // before it was read; another change in that same tick would leave the status-change time as
    // it is, so the copy is not trusted and the next showing reads the file again.
    // Called only when find() has just given nothing, so the path has no entry.
    void keep(const std::string& path, const Stamp& stamp, std::shared_ptr<const PictureData> data, bool racy) {
        const QPixmap& pixmap = data->pixmap;
        const std::int64_t bytes = std::int64_t(pixmap.width()) * pixmap.height() * std::max(pixmap.depth(), 32) / 8;
        if (bytes > bound_)
            return; // shown, not kept: it would push out every other picture and still not fit
        if (!clearedWithQt_) {
            // The pixmaps go with the application that made them, not after it at exit.
            qAddPostRoutine([] { cache().endWithQt(); });
            clearedWithQt_ = true;
        }
        recent_.push_front(path);
        entries_.emplace(path, Entry{stamp, std::move(data), bytes, racy, recent_.begin()});
        bytes_ += bytes;
        trim();
    }
    void limit(std::int64_t bytes) {
        bound_ = bytes;
        trim();
    }
    void clear() {
        entries_.clear();
        recent_.clear();
        bytes_ = 0;
    }
    void endWithQt() {
        clear();
        clearedWithQt_ = false; // a routine runs once; the next application gets its own
    }
    PictureCacheFigures figures() const { return {decodes, std::int64_t(entries_.size()), bytes_}; }

    std::int64_t decodes = 0;

private:
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const PictureData> data; // shared by every picture shown from it
        std::int64_t bytes;
        bool racy;
        std::list<std::string>::iterator inLine;
    };
    void trim() {
        while (bytes_ > bound_ && !recent_.empty())
            remove(entries_.find(recent_.back()));
    }
    void remove(std::unordered_map<std::string, Entry>::iterator it) {
        bytes_ -= it->second.bytes;
        recent_.erase(it->second.inLine);
        entries_.erase(it);
    }

    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> recent_; // the most recently shown first
    std::int64_t bytes_ = 0;
    std::int64_t bound_ = kPictureCacheBytes;
    bool clearedWithQt_ = false;
};

Cache& cache() {
    static Cache kept;
    return kept;
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

// The most pixels a picture shown may have.
constexpr qint64 kLargestPicturePixels = kLargestPictureBytes / 4;

// Why a picture of this many pixels is not shown, or empty. Each side is checked against the
// limit before the two are multiplied, so no size a file gives can overflow here.
std::string tooLarge(qint64 widthPx, qint64 heightPx) {
    if (widthPx <= kLargestPicturePixels && heightPx <= kLargestPicturePixels &&
        widthPx * heightPx <= kLargestPicturePixels)
        return {};
    return "the picture is too large to show: " + std::to_string(widthPx) + " x " + std::to_string(heightPx) +
           " pixels, at most " + std::to_string(kLargestPicturePixels) + " in all";
}

std::string cutShort(qint64 size, qint64 declared) {
    return "the file is cut short: " + std::to_string(size) + " of " + std::to_string(declared) + " bytes";
}

// Reads a file's bytes from an offset on, a block at a time, without moving the file's position.
class ByteStream {
public:
    ByteStream(int fd, qint64 from) : fd_(fd), next_(from) {}
    // The next byte, or -1 at the end of the file (or where it cannot be read).
    int get() {
        if (at_ == filled_) {
            const ssize_t got = ::pread(fd_, block_, sizeof block_, next_);
            if (got <= 0)
                return -1;
            next_ += got;
            filled_ = static_cast<int>(got);
            at_ = 0;
        }
        return block_[at_++];
    }
    // Where the next byte is.
    qint64 offset() const { return next_ - (filled_ - at_); }

private:
    int fd_;
    qint64 next_;
    unsigned char block_[64 * 1024];
    int filled_ = 0;
    int at_ = 0;
};

// Walks a run-length compressed bitmap's pixels (8 or 4 bits a pixel) from where Qt starts
// reading them: escapes for the end of a row, the end of the picture and a jump, absolute runs
// padded to two bytes, encoded runs. Qt's reader stops quietly where the data stops, and clips
// a run that leaves its row, so a file cut short would be shown with blank rows whatever its
// image-size field says. Empty when the data reaches the end of the picture with every run inside it.
std::string compressedShortfall(int fd, qint64 from, qint64 size, qint64 widthPx, qint64 heightPx, int bits) {
    ByteStream data(fd, from);
    const auto stopped = [&] {
        return "the file is cut short: " + std::to_string(size) +
               " bytes, and its compressed pixels stop before the end of the picture";
    };
    const auto outside = [&] {
        return "the compressed pixels run outside the " + std::to_string(widthPx) + " x " + std::to_string(heightPx) +
               " picture, at byte " + std::to_string(data.offset());
    };
    qint64 x = 0, y = 0; // where the next pixel goes, from the bottom-left
    // Every turn reads at least two bytes of a file of bounded size, so the walk is bounded too.
    for (;;) {
        const int count = data.get();
        const int code = data.get();
        if (count < 0 || code < 0)
            return stopped();
        if (count > 0) { // an encoded run: `count` pixels from the one or two in `code`
            if (y >= heightPx || x + count > widthPx)
                return outside();
            x += count;
            continue;
        }
        switch (code) {
        case 0: // the end of a row
            if (++y > heightPx)
                return outside();
            x = 0;
            break;
        case 1: return {}; // the end of the picture
        case 2: {          // a jump right and up
            const int right = data.get();
            const int up = data.get();
            if (right < 0 || up < 0)
                return stopped();
            x += right;
            y += up;
            if (x > widthPx || y > heightPx)
                return outside();
            break;
        }
        default: { // an absolute run of `code` pixels, its bytes padded to an even number
            if (y >= heightPx || x + code > widthPx)
                return outside();
            x += code;
            const int bytes = bits == 8 ? code : (code + 1) / 2;
            for (int k = 0; k < bytes + bytes % 2; ++k)
                if (data.get() < 0)
                    return stopped();
        }
        }
    }
}

// Qt's BMP reader shows a file cut short as a whole picture with blank rows, so the length that a
// bitmap's header declares is checked against the file's size, and a compressed bitmap's pixels
// are walked to their end. `head` is the file's first bytes, at least 54 where it has them, read
// from `fd`. Empty for a bitmap that is whole (or a file that is no bitmap). Every size is taken
// from the header only after its factors are known to be within the largest picture, so no
// header can overflow the sums.
std::string bitmapShortfall(int fd, const QByteArray& head, qint64 size) {
    if (!head.startsWith("BM"))
        return {};
    // Little-endian fields of the header; the callers check that the header holds them.
    const auto le = [&](qsizetype at, int width) {
        quint32 value = 0;
        for (int k = width - 1; k >= 0; --k)
            value = value << 8 | static_cast<unsigned char>(head.at(at + k));
        return value;
    };
    const auto u16 = [&](qsizetype at) { return qint64(le(at, 2)); };
    const auto u32 = [&](qsizetype at) { return qint64(le(at, 4)); };
    const auto i32 = [&](qsizetype at) { return qint64(static_cast<qint32>(le(at, 4))); };
    if (head.size() < 18)
        return cutShort(size, 18);
    const qint64 headerBytes = 14 + u32(14); // at most 2^32 + 13
    if (size < headerBytes || head.size() < 26)
        return cutShort(size, headerBytes);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageBytes = 0, colours = 0;
    const bool core = headerBytes == 14 + 12; // the old core header, with 16-bit sides
    if (core) {
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else {
        if (head.size() < 54)
            return cutShort(size, 54);
        width = i32(18);
        height = i32(22);
        bits = u16(28);
        compression = u32(30);
        imageBytes = u32(34);
        colours = u32(46);
    }
    // A negative height is a picture stored top-down; a negative width is no picture, and Qt says so.
    if (std::string large = tooLarge(std::abs(width), std::abs(height)); !large.empty())
        return large;
    width = std::abs(width);
    height = std::abs(height);
    const qint64 pixelsFrom = u32(10);
    // Uncompressed rows are padded to four bytes. Here width x height is at most 2^25 and bits
    // at most 2^16 - 1, so a row by the height stays below 2^42.
    if (compression == 0 || compression == 3 || compression == 6) {
        const qint64 declared = pixelsFrom + (width * bits + 31) / 32 * 4 * height;
        return size < declared ? cutShort(size, declared) : std::string();
    }
    // Run-length compressed at the depth it needs; any other pairing Qt refuses by itself. Qt
    // reads the pixels after the colour table, or from where the file header says when that is
    // further on.
    if ((compression == 1 && bits == 8) || (compression == 2 && bits == 4)) {
        const qint64 tableEnd = headerBytes + 4 * (colours > 0 && colours <= 256 ? colours : 1 << bits);
        return compressedShortfall(fd, std::max(pixelsFrom, tableEnd), size, width, height, int(bits));
    }
    // Any other compression says its own length.
    const qint64 declared = pixelsFrom + imageBytes;
    return size < declared ? cutShort(size, declared) : std::string();
}

// The picture format its name asks for ("bmp", "ico"); Qt still looks at the content first.
QByteArray formatOf(const std::string& fullPath) {
    const auto dot = fullPath.find_last_of("./");
    if (dot == std::string::npos || fullPath[dot] != '.')
        return {};
    return QByteArray::fromStdString(fullPath.substr(dot + 1)).toLower();
}

// Reads and decodes a picture file, or says what is wrong with it. Gives the stamp of what it read.
// The file is decoded as it is read, so its bytes and its pixels are never in memory together.
QPixmap readPicture(const std::string& fullPath, struct stat& st) {
    const auto fail = [&](const std::string& why) {
        return Failure("Cannot load picture " + readablePath(fullPath) + ": " + why);
    };
    Descriptor file{::open(fullPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0)
        throw fail(openFailureReason(errno));
    // A file written to while it is read is read again from its start, a few times at most.
    for (int attempt = 1;; ++attempt) {
        if (::fstat(file.fd, &st) != 0)
            throw fail(std::strerror(errno));
        if (!S_ISREG(st.st_mode))
            throw fail("not a file");
        if (st.st_size == 0)
            throw fail("the file is empty");
        // Told by its size alone, before any of it is read.
        if (st.st_size > kLargestPictureFileBytes)
            throw fail("the file is too large to hold a picture that can be shown: " + std::to_string(st.st_size) +
                       " bytes, at most " + std::to_string(kLargestPictureFileBytes));
        if (::lseek(file.fd, 0, SEEK_SET) != 0)
            throw fail(std::strerror(errno));
        QFile device;
        if (!device.open(file.fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            throw fail(device.errorString().toStdString());
        if (std::string shortfall = bitmapShortfall(file.fd, device.peek(54), st.st_size); !shortfall.empty())
            throw fail(shortfall);
        QImageReader reader(&device, formatOf(fullPath));
        if (!reader.canRead())
            throw fail("not a picture that can be read");
        // Told by its header, before its pixels are read.
        const QSize declared = reader.size();
        if (std::string large = tooLarge(declared.width(), declared.height()); !large.empty())
            throw fail(large);
        ++cache().decodes;
        QImage image = reader.read();
        struct stat after;
        if (::fstat(file.fd, &after) != 0)
            throw fail(std::strerror(errno));
        if (!(Stamp(after) == Stamp(st))) {
            if (attempt == 3)
                throw fail("the file changed every time it was read");
            continue;
        }
        if (image.isNull())
            throw fail(reader.errorString().toStdString());
        if (std::string large = tooLarge(image.width(), image.height()); !large.empty())
            throw fail(large);
        // Handed over, the decoded picture becomes the pixmap in place rather than being copied.
        QPixmap pixmap = QPixmap::fromImage(std::move(image));
        if (pixmap.isNull())
            throw fail("the picture cannot be shown");
        return pixmap;
    }
}

} // namespace

Picture loadPicture(const std::string& fullPath) {
    Cache& kept = cache();
    std::shared_ptr<const PictureData> data = kept.find(fullPath);
    if (!data) {
        const long long readNs = nowNs();
        struct stat st;
        auto read = std::make_shared<PictureData>();
        read->pixmap = readPicture(fullPath, st);
        const Stamp stamp(st);
        data = std::move(read);
        kept.keep(fullPath, stamp, data, stamp.changedNs > readNs - kFileClockTickNs);
    }
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = fullPath;
    return picture;
}

PictureCacheFigures pictureCacheFigures() { return cache().figures(); }

void forgetPictures() { cache().clear(); }

void limitPictureCache(std::int64_t bytes) { cache().limit(bytes); }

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
