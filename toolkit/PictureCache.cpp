// The picture cache. Showing the same file every tick must stay cheap, so every picture read is
// kept, decoded, and found again under what one stat() says of the file now: device, inode, size,
// and the modification and status-change times to the nanosecond. A user can set the modification
// time back, but not the status-change time, which moves with every write and every change of
// permission; so a file rewritten, replaced or made unreadable is read (and checked) again at its
// next showing. That stat() is the only system call of a picture shown from the cache.
//
// The cache is the toolkit's own rather than Qt's pixmap cache: Qt's keeps 10 MiB and holds no
// picture larger than that, so a large picture a player drops in would be decoded at every step
// of the walk. Ours keeps every picture shown up to kPictureCacheBytes in all, and past that lets
// the least recently shown go. Each run has its own, so a test's run starts with nothing kept.
#include "PictureCache.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace tk {

namespace detail {

long long nowNs() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

Picture Cache::picture(const std::string& fullPath) {
    std::shared_ptr<const PictureData> data = find(fullPath);
    if (!data) {
        const long long readNs = nowNs();
        struct stat st;
        auto read = std::make_shared<PictureData>();
        read->pixmap = readPicture(fullPath, st, decodes_);
        const Stamp stamp(st);
        data = std::move(read);
        keep(fullPath, stamp, data, stamp.changedNs > readNs - kFileClockTickNs);
    }
    Picture picture;
    picture.data_ = std::move(data);
    picture.name_ = fullPath;
    return picture;
}

std::shared_ptr<const PictureData> Cache::find(const std::string& path) {
    const auto it = entries_.find(path);
    if (it == entries_.end())
        return nullptr;
    struct stat st;
    if (it->second.racy || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(it->second.stamp == Stamp(st))) {
        remove(it);
        return nullptr;
    }
    recent_.splice(recent_.begin(), recent_, it->second.inLine);
    return it->second.data;
}

void Cache::keep(const std::string& path, const Stamp& stamp, std::shared_ptr<const PictureData> data, bool racy) {
    const QPixmap& pixmap = data->pixmap;
    const std::int64_t bytes = std::int64_t(pixmap.width()) * pixmap.height() * std::max(pixmap.depth(), 32) / 8;
    if (bytes > bound_)
        return; // shown, not kept: it would push out every other picture and still not fit
    recent_.push_front(path);
    entries_.emplace(path, Entry{stamp, std::move(data), bytes, racy, recent_.begin()});
    bytes_ += bytes;
    trim();
}

void Cache::limit(std::int64_t bytes) {
    bound_ = bytes;
    trim();
}

void Cache::clear() {
    entries_.clear();
    recent_.clear();
    bytes_ = 0;
}

void Cache::trim() {
    while (bytes_ > bound_ && !recent_.empty())
        remove(entries_.find(recent_.back()));
}

void Cache::remove(std::unordered_map<std::string, Entry>::iterator it) {
    bytes_ -= it->second.bytes;
    recent_.erase(it->second.inLine);
    entries_.erase(it);
}

} // namespace detail

} // namespace tk
