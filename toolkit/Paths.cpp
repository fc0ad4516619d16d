// Paths as the file system's bytes: the program's folder from the kernel's link, and a path made
// fit for a message.
#include "Paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "Failure.h"
#include "Words.h"

namespace tk {

namespace {

// The characters a message must not show as they are: they would end its line (a newline, the
// line and paragraph separators), act on the terminal (the escape that starts a colour or a
// title) or turn the text around (the bidirectional overrides and isolates).
bool controlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

} // namespace

std::string readablePath(const std::string& bytes, std::size_t limit, bool* cut) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(std::min(bytes.size(), limit));
    if (cut)
        *cut = false;
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const auto continuation = [&](std::size_t i) { return i < bytes.size() && (byteAt(i) & 0xC0) == 0x80; };
    // One piece of what is shown, a character or an escape, added whole or, past the limit, not at all.
    const auto add = [&](std::string_view piece) {
        if (out.size() + piece.size() > limit)
            return false;
        out += piece;
        return true;
    };
    const auto escape = [&](std::size_t from, std::size_t length) {
        for (std::size_t k = from; k < from + length; ++k) {
            const char shown[] = {'\\', 'x', hex[byteAt(k) >> 4], hex[byteAt(k) & 0xF]};
            if (!add(std::string_view(shown, sizeof shown)))
                return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = byteAt(i);
        // The length of the character this byte starts, and the smallest second byte allowed
        // (no overlong forms, no surrogates, nothing above U+10FFFF).
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;
        if (b < 0x80)
            length = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            length = 2;
        else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0)
                low = 0xA0;
            if (b == 0xED)
                high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0)
                low = 0x90;
            if (b == 0xF4)
                high = 0x8F;
        }
        bool valid = length > 0;
        if (length > 1)
            valid = i + 1 < bytes.size() && byteAt(i + 1) >= low && byteAt(i + 1) <= high;
        for (std::size_t k = 2; valid && k < length; ++k)
            valid = continuation(i + k);
        bool added = false;
        if (!valid) {
            added = escape(i, 1);
            length = 1;
        } else {
            char32_t c = length == 1 ? b : b & (0x7F >> length);
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (byteAt(i + k) & 0x3F);
            if (controlCharacter(c))
                added = escape(i, length); // as its bytes, like any byte that is no character
            else if (c == '\\')
                added = add("\\\\"); // so that a backslash in the name is never read as the start of an escape
            else
                added = add(std::string_view(bytes).substr(i, length));
        }
        if (!added) {
            if (cut)
                *cut = true;
            return out + "...";
        }
        i += length;
    }
    return out;
}

std::string programFolderOf(const std::string& link) {
    // The link's target as the file system has it: no conversion to text, which a folder name in
    // another encoding than the locale's would not survive.
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
        if (n < 0)
            throw Failure(filledIn(translated("Failure", "Cannot find the folder that holds the program (%1: %2)"),
                                   {readablePath(link), std::strerror(errno)}));
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2); // it may have been cut: read it again with more room
    }
    const auto slash = target.find_last_of('/');
    if (target.empty() || target.front() != '/' || slash == std::string::npos)
        throw Failure(filledIn(translated("Failure", "Cannot find the folder that holds the program (%1 is %2)"),
                               {readablePath(link), readablePath(target)}));
    return slash == 0 ? std::string("/") : target.substr(0, slash);
}

} // namespace tk
