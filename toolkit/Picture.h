// Pictures: read from the asset folder by full path (kept by the run that shows them, tk::Run), or
// carried with a window's layout.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tk {

struct PictureData; // the pixels, private to the toolkit
namespace detail {
class Cache;
}

class Picture {
public:
    Picture() = default;

    bool isNull() const { return !data_; }
    // The file the picture was read from (or the layout picture's name); empty for no picture.
    const std::string& name() const { return name_; }
    int widthPx() const;
    int heightPx() const;

    const PictureData* data() const { return data_.get(); }

private:
    friend Picture loadPicture(const std::string& fullPath);
    friend Picture layoutPicture(const std::string& name);
    friend class ImageList; // hands out its pictures with their background transparent
    friend class detail::Cache;
    std::shared_ptr<const PictureData> data_;
    std::string name_;
};

// The largest picture shown, decoded at four bytes a pixel: Qt 6.4 decodes no picture above
// 128 MiB (its reader's allocation limit), 5792 x 5792 pixels or 8192 x 4096. The pixels of a
// picture read at one or eight bits a pixel are counted at four too, since that is what its
// pixmap takes.
constexpr std::int64_t kLargestPictureBytes = std::int64_t(128) << 20;
// The largest file such a picture comes in: a bitmap at 32 bits a pixel, the widest Qt reads,
// holds four bytes a pixel and no padding, and its headers, colour masks and colour table take
// less than 2 KiB. An icon holds pictures of at most 256 x 256; one larger than this would hold
// nearly 500 of the largest. A larger file is refused without being read.
constexpr std::int64_t kLargestPictureFileBytes = kLargestPictureBytes + (std::int64_t(64) << 10);
// What the pictures kept for showing again may take in all: two of the largest pictures (the two
// of one walking direction), or every shipped picture (48 of 32 x 32, 4 KiB each decoded) over a
// thousand times. Past it the least recently shown picture is dropped, and read again when next
// shown.
constexpr std::int64_t kPictureCacheBytes = 2 * kLargestPictureBytes;

// Reads a .bmp or .ico file, its path given as the file system's bytes. A missing, unreadable,
// empty, truncated, too large or non-picture file throws a Failure whose message names the file
// and what is wrong with it. Read from the file at every call; the game shows its pictures through
// its run (Run::picture), which keeps them.
Picture loadPicture(const std::string& fullPath);

// What a failure to open a file (its errno) says to a player: "file not found", "permission
// denied", "not a file", or the system's own words.
std::string openFailureReason(int error);

// A picture built into the program with its window layouts ("egg.bmp", "fir.ico", ...).
Picture layoutPicture(const std::string& name);

} // namespace tk
