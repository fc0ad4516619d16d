// The pictures kept once read, found again by what one stat() says of their file; private to the
// toolkit's picture sources.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include <sys/stat.h>

#include "Picture.h"

namespace tk::detail {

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

// The time of day on the clock file times are given on, in nanoseconds.
long long nowNs();

// Every picture shown, by its file's path, with the least recently shown last in line: one entry
// per file the game has shown, a few dozen at most.
class Cache {
public:
    // The picture kept for this path, when the file is still what was read; else null, and a copy
    // that is no longer the file's is let go, so that a file failing now is not shown from it later.
    std::shared_ptr<const PictureData> find(const std::string& path);
    // Keeps a picture just read. `racy`: the file changed within a clock tick of the file system
    // before it was read; another change in that same tick would leave the status-change time as
    // it is, so the copy is not trusted and the next showing reads the file again.
    // Called only when find() has just given nothing, so the path has no entry.
    void keep(const std::string& path, const Stamp& stamp, std::shared_ptr<const PictureData> data, bool racy);
    void limit(std::int64_t bytes);
    void clear();
    void endWithQt();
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
    void trim();
    void remove(std::unordered_map<std::string, Entry>::iterator it);

    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> recent_; // the most recently shown first
    std::int64_t bytes_ = 0;
    std::int64_t bound_ = kPictureCacheBytes;
    bool clearedWithQt_ = false;
};

// The one cache of the process.
Cache& cache();

} // namespace tk::detail
