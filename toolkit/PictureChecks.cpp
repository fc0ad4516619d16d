// The checks of a picture file's bytes, before Qt decodes it.
#include "PictureChecks.h"

#include <algorithm>
#include <cstdlib>

#include "Picture.h"
#include "Words.h"

namespace tk::detail {

namespace {

// The most pixels a picture shown may have.
constexpr std::int64_t kLargestPicturePixels = kLargestPictureBytes / 4;

std::string cutShort(std::int64_t size, std::int64_t declared) {
    return filledIn(translated("Failure", "the file is cut short: %1 of %2 bytes"),
                    {std::to_string(size), std::to_string(declared)});
}

// Reads a file's bytes from an offset on, a block at a time.
class ByteStream {
public:
    ByteStream(const ReadBytes& read, std::int64_t from) : read_(read), next_(from) {}
    // The next byte, or -1 at the end of the file (or where it cannot be read).
    int get() {
        if (at_ == filled_) {
            const std::int64_t got = read_(next_, block_, sizeof block_);
            if (got <= 0)
                return -1;
            next_ += got;
            filled_ = static_cast<int>(got);
            at_ = 0;
        }
        return block_[at_++];
    }
    // Where the next byte is.
    std::int64_t offset() const { return next_ - (filled_ - at_); }

private:
    const ReadBytes& read_;
    std::int64_t next_;
    unsigned char block_[64 * 1024];
    int filled_ = 0;
    int at_ = 0;
};

// Walks a run-length compressed bitmap's pixels (8 or 4 bits a pixel) from where Qt starts
// reading them: escapes for the end of a row, the end of the picture and a jump, absolute runs
// padded to two bytes, encoded runs. Qt's reader stops quietly where the data stops, and clips
// a run that leaves its row, so a file cut short would be shown with blank rows whatever its
// image-size field says. Empty when the data reaches the end of the picture with every run inside it.
std::string compressedShortfall(const ReadBytes& read, std::int64_t from, std::int64_t size, std::int64_t widthPx,
                                std::int64_t heightPx, int bits) {
    ByteStream data(read, from);
    const auto stopped = [&] {
        return filledIn(
            translated("Failure",
                       "the file is cut short: %1 bytes, and its compressed pixels stop before the end of the picture"),
            {std::to_string(size)});
    };
    const auto outside = [&] {
        return filledIn(translated("Failure", "the compressed pixels run outside the %1 x %2 picture, at byte %3"),
                        {std::to_string(widthPx), std::to_string(heightPx), std::to_string(data.offset())});
    };
    std::int64_t x = 0, y = 0; // where the next pixel goes, from the bottom-left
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

} // namespace

std::string tooLarge(std::int64_t widthPx, std::int64_t heightPx) {
    if (widthPx <= kLargestPicturePixels && heightPx <= kLargestPicturePixels &&
        widthPx * heightPx <= kLargestPicturePixels)
        return {};
    return filledIn(translated("Failure", "the picture is too large to show: %1 x %2 pixels, at most %3 in all"),
                    {std::to_string(widthPx), std::to_string(heightPx), std::to_string(kLargestPicturePixels)});
}

// Where Qt 6.4's reader takes a bitmap's pixels from, as its qbmphandler.cpp reads them: the file
// header (14 bytes), then the header whose size its first field gives. Of those it reads the
// 40-byte info header's fields for a size of 40, 64 (OS/2's), 108 (V4) or 124 (V5), and the old
// core header's 16-bit fields for any other size. It then goes to the byte after that header
// and reads there, in turn, the three colour masks of bit fields (16 or 32 bits, below the V4
// header, which holds its own), and the colour table of 1, 4 and 8 bits (the count the header
// gives, or all 2^bits for 0; three bytes a colour after the core header of 12 bytes, four after
// any other). The pixels start where that leaves it, or at the file header's pixel offset when
// that is further on; an offset that points inside the headers, or is past 2^31 (Qt reads the
// field as signed, and a negative one as none), is passed over.
//
// Every size is taken from the header only after its factors are known to be within the largest
// picture, so no header can overflow the sums.
std::string bitmapShortfall(const ReadBytes& read, std::int64_t size) {
    unsigned char headBytes[54];
    const std::int64_t headSize = std::max<std::int64_t>(read(0, headBytes, sizeof headBytes), 0);
    if (headSize < 2 || headBytes[0] != 'B' || headBytes[1] != 'M')
        return {};
    // Little-endian fields of the header; the checks below see that the header holds them.
    const auto le = [&](int at, int width) {
        std::uint32_t value = 0;
        for (int k = width - 1; k >= 0; --k)
            value = value << 8 | headBytes[at + k];
        return value;
    };
    const auto u16 = [&](int at) { return std::int64_t(le(at, 2)); };
    const auto i16 = [&](int at) { return std::int64_t(static_cast<std::int16_t>(le(at, 2))); };
    const auto u32 = [&](int at) { return std::int64_t(le(at, 4)); };
    const auto i32 = [&](int at) { return std::int64_t(static_cast<std::int32_t>(le(at, 4))); };
    if (headSize < 18)
        return cutShort(size, 18);
    const std::int64_t headerSize = u32(14);
    const bool info = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
    // The whole header, and at least the fields Qt reads of it. A size past the file (above 2^31
    // too: no file that large is read) is cut short.
    const std::int64_t headerEnd = std::max<std::int64_t>(14 + headerSize, info ? 54 : 26);
    if (size < headerEnd)
        return cutShort(size, headerEnd);
    std::int64_t width = 0, height = 0, bits = 0, compression = 0, coloursUsed = 0;
    if (info) {
        width = i32(18);
        height = i32(22);
        bits = u16(28);
        compression = u32(30);
        coloursUsed = i32(46);
        // A negative height is a picture stored top-down; a negative width is no picture, and Qt says so.
        if (std::string large = tooLarge(std::abs(width), std::abs(height)); !large.empty())
            return large;
    } else {
        // Refused as the unsigned sides they were written as; Qt reads them signed, a side of
        // 32768 or more as a negative one (a height as top-down), and no compression.
        if (std::string large = tooLarge(u16(18), u16(20)); !large.empty())
            return large;
        width = i16(18);
        height = i16(20);
        bits = u16(24);
    }
    width = std::abs(width);
    height = std::abs(height);
    std::int64_t colours = 0;
    if (bits == 1 || bits == 4 || bits == 8) {
        colours = coloursUsed != 0 ? coloursUsed : std::int64_t(1) << bits;
        if (colours < 1 || colours > 256)
            return {}; // a colour table Qt refuses to read
    }
    const bool bitFields = compression == 3 && (bits == 16 || bits == 32);
    const std::int64_t tableEnd =
        14 + headerSize + (bitFields && headerSize < 108 ? 12 : 0) + colours * (headerSize == 12 ? 3 : 4);
    const std::int64_t offset = i32(10);
    const std::int64_t pixelsFrom = offset > tableEnd ? offset : tableEnd;
    // Uncompressed rows are padded to four bytes. Here width x height is at most 2^25 and bits
    // at most 2^16 - 1, so a row by the height stays below 2^42.
    if (compression == 0 || compression == 3) {
        const std::int64_t declared = pixelsFrom + (width * bits + 31) / 32 * 4 * height;
        return size < declared ? cutShort(size, declared) : std::string();
    }
    // Run-length compressed at the depth it needs.
    if ((compression == 1 && bits == 8) || (compression == 2 && bits == 4))
        return compressedShortfall(read, pixelsFrom, size, width, height, int(bits));
    // Any other compression, or one with a depth it does not go with, Qt refuses by itself.
    return {};
}

bool leavesPixelsUnset(const ReadBytes& read) {
    unsigned char head[34];
    if (read(0, head, sizeof head) != std::int64_t(sizeof head) || head[0] != 'B' || head[1] != 'M')
        return false;
    const std::uint32_t headerSize = head[14] | head[15] << 8 | head[16] << 16 | std::uint32_t(head[17]) << 24;
    const std::uint32_t compression = head[30] | head[31] << 8 | head[32] << 16 | std::uint32_t(head[33]) << 24;
    // Only the info headers say a compression; Qt reads the old core header as uncompressed.
    const bool info = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
    return info && (compression == 1 || compression == 2);
}

} // namespace tk::detail
