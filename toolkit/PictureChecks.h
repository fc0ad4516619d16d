// The checks a picture file passes before Qt decodes it: pure functions of the file's bytes, which
// the picture fuzz targets and the crafted files of the tests drive. Each gives the reason a
// file is refused, for the message that names it, or nothing for a file that passes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tk::detail {

// A file's bytes as the checks read them: up to `bytes` bytes from offset `at` into `into`,
// giving how many it read (fewer at the end of the file, none past it or where it cannot be read).
using ReadBytes = std::function<std::int64_t(std::int64_t at, unsigned char* into, std::int64_t bytes)>;

// Why a picture of this many pixels is not shown, or empty. Each side is checked against the
// limit before the two are multiplied, so no size a file gives can overflow here.
std::string tooLarge(std::int64_t widthPx, std::int64_t heightPx);

// Qt's BMP reader shows a file cut short as a whole picture with blank rows, or rows of memory
// left over from elsewhere, so the pixels a bitmap's header declares, counted from where Qt's
// reader starts them, are checked against the file's size, and a compressed bitmap's pixels
// are walked to their end. Empty for a bitmap that is whole (or a file that is no bitmap).
// `size` is the file's size; every byte is read through `read`.
std::string bitmapShortfall(const ReadBytes& read, std::int64_t size);

// Whether Qt's reader may leave pixels of this file unset: a run-length compressed bitmap (RLE8,
// RLE4) whose pixels end early or jump over some. Qt decodes it into memory it does not clear,
// so such pixels would show whatever that memory held before; the reading gives it a cleared
// picture to decode into instead, where they show the first colour of the table.
bool leavesPixelsUnset(const ReadBytes& read);

} // namespace tk::detail
