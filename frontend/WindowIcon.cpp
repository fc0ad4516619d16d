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

void useWindowIcon(const std::string& option, const std::string& path) {
    const auto refusal = [&](int widthPx, int heightPx) {
        return Failure(
            filledIn(translated("CommandLine",
                                "Qt's option %1 names %2, an icon of %3 x %4 pixels: an icon can be at most %5 x %5"),
                     {quoted(option), quoted(path), std::to_string(widthPx), std::to_string(heightPx),
                      std::to_string(kLargestIconPx)}));
    };
    // The size its header declares, before the loader decodes it.
    {
        QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
        if (file.open(QIODevice::ReadOnly)) {
            QImageReader header(&file, formatOf(path));
            const QSize declared = header.size();
            if (declared.isValid() && tooLarge(declared.width(), declared.height()))
                throw refusal(declared.width(), declared.height());
        }
    }
    Picture icon;
    try {
        icon = loadPicture(path);
    } catch (const Failure& failure) {
        throw Failure(filledIn(translated("CommandLine", "Qt's option %1 names no icon the game can show: %2"),
                               {quoted(option), failure.what()}));
    }
    if (tooLarge(icon.widthPx(), icon.heightPx()))
        throw refusal(icon.widthPx(), icon.heightPx());
    QGuiApplication::setWindowIcon(QIcon(icon.data()->pixmap));
}

} // namespace tk::detail
