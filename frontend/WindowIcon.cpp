// The player's window icon through the game's picture loader, bounded to an icon's size.
#include "WindowIcon.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>

#include "toolkit/Failure.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureData.h"
#include "toolkit/Readable.h"
#include "toolkit/Words.h"

namespace tk::detail {

namespace {

// The format the file's name asks for, as the picture loader asks for it.
QByteArray formatOf(const std::string& path) {
    const auto dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.')
        return {};
    return QByteArray::fromStdString(path.substr(dot + 1)).toLower();
}

bool tooLarge(int widthPx, int heightPx) { return widthPx > kLargestIconPx || heightPx > kLargestIconPx; }

} // namespace

std::optional<std::string> useWindowIcon(const std::string& program, const std::string& option,
                                         const std::string& path) {
    const auto refusal = [&](int widthPx, int heightPx) {
        return filledIn(translated("CommandLine", "%1: Qt's option %2 names %3, an icon of %4 x %5 pixels: an icon can "
                                                  "be at most %6 x %6"),
                        {program, quoted(option), quoted(path), std::to_string(widthPx), std::to_string(heightPx),
                         std::to_string(kLargestIconPx)});
    };
    // The size its header declares, before the loader decodes it.
    {
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        if (file.open(QIODevice::ReadOnly)) {
            QImageReader header(&file, formatOf(path));
            const QSize declared = header.size();
            if (declared.isValid() && tooLarge(declared.width(), declared.height()))
                return refusal(declared.width(), declared.height());
        }
    }
    Picture icon;
    try {
        icon = loadPicture(path);
    } catch (const Failure& failure) {
        return filledIn(translated("CommandLine", "%1: Qt's option %2 names no icon the game can show: %3"),
                        {program, quoted(option), failure.what()});
    }
    if (tooLarge(icon.widthPx(), icon.heightPx()))
        return refusal(icon.widthPx(), icon.heightPx());
    QGuiApplication::setWindowIcon(QIcon(icon.data()->pixmap));
    return std::nullopt;
}

} // namespace tk::detail
