// The pictures a run keeps once read, found again by what one stat() says of their file; private
// to the toolkit's picture sources (and to what looks inside a run: the tests, the benchmarks).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include <sys/stat.h>

#include "Picture.h"
#include "PictureData.h"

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

// Reads and decodes a picture file (Picture.cpp), or throws the Failure that says what is wrong
// with it. Gives what fstat() said of what it read, and counts every decode in `decodes`.
QPixmap readPicture(const std::string& fullPath, struct stat& st, std::int64_t& decodes);

// The cache as tests and benchmarks look at it: how many files it has decoded since the run
// began, and what it keeps.
struct PictureCacheFigures {
    std::int64_t decodes = 0;
    std::int64_t pictures = 0;
    std::int64_t bytes = 0;
};

// Every picture a run has shown, by its file's path, with the least recently shown last in line:
// one entry per file the game has shown, a few dozen at most. The run that holds it goes before
// the application, and its pixmaps with it.
class Cache {
public:
    // The picture of the file, from what is kept where the file is unchanged, else read (and
    // kept) anew.
    Picture picture(const std::string& fullPath);

    // Sets what the kept pictures may take in all (kPictureCacheBytes unless set), dropping the
    // least recently shown ones at once when they take more.
    void limit(std::int64_t bytes);
    // Drops every picture kept, so that the next showing of each reads its file.
    void clear();
    PictureCacheFigures figures() const { return {decodes_, std::int64_t(entries_.size()), bytes_}; }

private:
    // The picture kept for this path, when the file is still what was read; else null, and a copy
    // that is no longer the file's is let go, so that a file failing now is not shown from it later.
    std::shared_ptr<const PictureData> find(const std::string& path);
    // Keeps a picture just read. `racy`: the file changed within a clock tick of the file system
    // before it was read; another change in that same tick would leave the status-change time as
    // it is, so the copy is not trusted and the next showing reads the file again.
    // Called only when find() has just given nothing, so the path has no entry.
    void keep(const std::string& path, const Stamp& stamp, std::shared_ptr<const PictureData> data, bool racy);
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
    std::int64_t decodes_ = 0;
};

} // namespace tk::detail
