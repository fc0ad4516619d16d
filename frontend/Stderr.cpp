// The one writer of stderr: every line cut to a length a person reads, no byte of it speaking to
// the terminal.
#include "Stderr.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "RuntimeFolder.h"
#include "toolkit/Paths.h"

namespace tk::detail {

namespace {

constexpr std::string_view kCut = "...";

void writeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    for (const std::string& line : qtLines(qFormatLogMessage(type, context, text).toStdString()))
        writeLine(line);
    if (type == QtFatalMsg)
        removeRuntimeFolder(); // Qt aborts next
}

} // namespace

std::string writtenLine(const std::string& line) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t cutAt = 0; // the last end of a whole character or escape that leaves room for "..."
    for (std::size_t i = 0; i < line.size() && out.size() <= kLongestLine; ++i) {
        const auto b = static_cast<unsigned char>(line[i]);
        if ((b & 0xC0) != 0x80 && out.size() <= kLongestLine - kCut.size())
            cutAt = out.size(); // a character's first byte: what came before is whole
        if (b < 0x20 || b == 0x7F)
            out += {'\\', 'x', hex[b >> 4], hex[b & 0xF]};
        else
            out += static_cast<char>(b);
    }
    if (out.size() <= kLongestLine)
        return out;
    out.resize(cutAt);
    return out + std::string(kCut);
}

void writeLine(const std::string& line) {
    const std::string written = writtenLine(line) + "\n";
    std::fwrite(written.data(), 1, written.size(), stderr);
    std::fflush(stderr);
}

std::string qtLine(const std::string& text) {
    // readablePath keeps within the limit it is given, "..." included.
    return readablePath(text, kLongestLine - kCut.size());
}

std::vector<std::string> qtLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    do {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        std::string line;
        std::size_t column = 0; // in characters
        for (std::size_t i = begin; i < end; ++i) {
            if (text[i] == '\t') {
                const std::size_t spaces = 8 - column % 8;
                line.append(spaces, ' ');
                column += spaces;
                continue;
            }
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                ++column;
            line += text[i];
            // Past the longest line nothing more is shown; the cut is qtLine's.
            if (line.size() > kLongestLine)
                break;
        }
        lines.push_back(qtLine(line));
        begin = end + 1;
    } while (begin < text.size());
    return lines;
}

void writeQtMessagesAsLines() { qInstallMessageHandler(writeQtMessage); }

} // namespace tk::detail
