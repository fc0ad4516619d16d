// pixc: turns Mimzel's text pixel maps into picture files.
//
//   pixc MAP.txt OUT [OUT...]
//
// Each OUT is written from the same map; its kind is chosen by its name:
//   .bmp  opaque bitmap (24-bit, or 8-bit with a 256-colour table when the map says "indexed")
//   .ico  icon with transparency
//   .png  handy for looking at a picture while drawing it
//
// The map format (see assets/README.md):
//   # comment                     whole-line comments, outside the grid
//   include ../common.pal         reads colour lines from another file, relative to this one
//   colour X #rrggbb  words...    the pixel character X has this colour (later lines win)
//   colour X none                 X is transparent (icons only)
//   indexed                       write .bmp files as 8-bit palette bitmaps (256 colours)
//   limit N                       refuse the picture if it uses more than N colours
//   map                           the grid follows: one text line per row, one char per pixel,
//   ...                           every row the same length
//   end                           closes the grid
//
// Exit status: 0 when every output was written, 1 on a bad map, 2 on a bad command line,
// 3 when an output could not be written.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

struct Colour {
    bool transparent = false;
    QRgb rgb = 0;
};

struct Picture {
    std::map<char, Colour> palette;
    std::vector<char> order; // the characters in the order they were first given a colour
    std::vector<std::string> rows;
    bool indexed = false;
    int limit = 0; // 0: no limit
};

class MapError {
public:
    MapError(QString where, QString what) : where_(std::move(where)), what_(std::move(what)) {}
    QString text() const { return where_ + ": " + what_; }

private:
    QString where_;
    QString what_;
};

QString at(const QString& file, int line) { return file + QLatin1Char(':') + QString::number(line); }

std::optional<QRgb> parseHex(const QString& word) {
    if (word.size() != 7 || word[0] != QLatin1Char('#'))
        return std::nullopt;
    bool ok = false;
    const uint value = word.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return qRgb(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

bool usablePixelChar(QChar c) {
    const ushort u = c.unicode();
    return u > 0x20 && u < 0x7f; // printable ASCII, no space
}

void readFile(const QString& path, Picture& picture, int depth) {
    if (depth > 8)
        throw MapError(path, QStringLiteral("includes nest too deeply"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw MapError(path, QStringLiteral("cannot open: ") + file.errorString());
    QTextStream in(&file);
    const QDir here = QFileInfo(path).absoluteDir();
    bool inMap = false;
    bool mapDone = false;
    int lineNo = 0;
    while (!in.atEnd()) {
        QString line = in.readLine();
        ++lineNo;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (inMap) {
            if (line.trimmed() == QLatin1String("end")) {
                inMap = false;
                mapDone = true;
                continue;
            }
            if (line.isEmpty())
                throw MapError(at(path, lineNo), QStringLiteral("empty row inside the map"));
            std::string row;
            for (int i = 0; i < line.size(); ++i) {
                const QChar c = line[i];
                if (!usablePixelChar(c))
                    throw MapError(at(path, lineNo) + QLatin1Char(':') + QString::number(i + 1),
                                   QStringLiteral("pixels must be printable ASCII characters (no spaces)"));
                if (!picture.palette.count(char(c.unicode())))
                    throw MapError(at(path, lineNo) + QLatin1Char(':') + QString::number(i + 1),
                                   QStringLiteral("character '%1' has no colour").arg(c));
                row.push_back(char(c.unicode()));
            }
            if (!picture.rows.empty() && row.size() != picture.rows.front().size())
                throw MapError(at(path, lineNo), QStringLiteral("row is %1 pixels wide, the first row is %2")
                                                     .arg(row.size())
                                                     .arg(picture.rows.front().size()));
            picture.rows.push_back(std::move(row));
            continue;
        }
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = trimmed.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString& key = words.front();
        if (key == QLatin1String("include") && words.size() == 2) {
            readFile(here.filePath(words[1]), picture, depth + 1);
        } else if (key == QLatin1String("colour") && words.size() >= 3) {
            if (words[1].size() != 1 || !usablePixelChar(words[1][0]))
                throw MapError(at(path, lineNo), QStringLiteral("a colour is given to one printable character"));
            const char c = char(words[1][0].unicode());
            Colour colour;
            if (words[2] == QLatin1String("none")) {
                colour.transparent = true;
            } else if (const auto rgb = parseHex(words[2])) {
                colour.rgb = *rgb;
            } else {
                throw MapError(at(path, lineNo), QStringLiteral("colour must be #rrggbb or none, not ") + words[2]);
            }
            if (!picture.palette.count(c))
                picture.order.push_back(c);
            picture.palette[c] = colour;
        } else if (key == QLatin1String("indexed") && words.size() == 1) {
            picture.indexed = true;
        } else if (key == QLatin1String("limit") && words.size() == 2) {
            bool ok = false;
            picture.limit = words[1].toInt(&ok);
            if (!ok || picture.limit < 2 || picture.limit > 256)
                throw MapError(at(path, lineNo), QStringLiteral("limit takes a number from 2 to 256"));
        } else if (key == QLatin1String("map") && words.size() == 1) {
            if (depth > 0)
                throw MapError(at(path, lineNo), QStringLiteral("an included file holds colours only"));
            if (mapDone || !picture.rows.empty())
                throw MapError(at(path, lineNo), QStringLiteral("only one map per picture"));
            inMap = true;
        } else {
            throw MapError(at(path, lineNo), QStringLiteral("cannot read this line: ") + trimmed);
        }
    }
    if (inMap)
        throw MapError(path, QStringLiteral("the map has no closing \"end\" line"));
    if (depth == 0 && picture.rows.empty())
        throw MapError(path, QStringLiteral("no map"));
}

// The colours the picture really uses, in palette order.
std::vector<char> usedChars(const Picture& picture) {
    std::set<char> seen;
    for (const auto& row : picture.rows)
        seen.insert(row.begin(), row.end());
    std::vector<char> used;
    for (char c : picture.order)
        if (seen.count(c))
            used.push_back(c);
    return used;
}

bool anyTransparent(const Picture& picture) {
    for (char c : usedChars(picture))
        if (picture.palette.at(c).transparent)
            return true;
    return false;
}

QImage render(const Picture& picture, bool indexed) {
    const int h = int(picture.rows.size());
    const int w = int(picture.rows.front().size());
    if (indexed) {
        QImage image(w, h, QImage::Format_Indexed8);
        std::array<int, 256> slot{};
        slot.fill(-1);
        QList<QRgb> table;
        for (char c : usedChars(picture)) {
            slot[static_cast<unsigned char>(c)] = int(table.size());
            table.push_back(picture.palette.at(c).rgb);
        }
        while (table.size() < 256) // a full 256-colour table, as the food window's pictures have
            table.push_back(qRgb(0, 0, 0));
        image.setColorTable(table);
        for (int y = 0; y < h; ++y) {
            uchar* line = image.scanLine(y);
            for (int x = 0; x < w; ++x)
                line[x] = uchar(slot[static_cast<unsigned char>(picture.rows[size_t(y)][size_t(x)])]);
        }
        return image;
    }
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Colour& colour = picture.palette.at(picture.rows[size_t(y)][size_t(x)]);
            image.setPixel(x, y, colour.transparent ? qRgba(0, 0, 0, 0) : (colour.rgb | 0xff000000u));
        }
    }
    return image;
}

int writeOutput(const Picture& picture, const QString& mapPath, const QString& outPath) {
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    QImage image;
    QByteArray format;
    const int w = int(picture.rows.front().size());
    const int h = int(picture.rows.size());
    if (suffix == QLatin1String("bmp")) {
        if (anyTransparent(picture)) {
            std::fprintf(stderr, "pixc: %s: a .bmp cannot hold transparent pixels (%s)\n", qPrintable(mapPath),
                         qPrintable(outPath));
            return 1;
        }
        image = render(picture, picture.indexed);
        if (!picture.indexed)
            image = image.convertToFormat(QImage::Format_RGB32); // written as a 24-bit bitmap
        format = "bmp";
    } else if (suffix == QLatin1String("ico")) {
        if (w > 256 || h > 256) {
            std::fprintf(stderr, "pixc: %s: an icon is at most 256x256 pixels\n", qPrintable(mapPath));
            return 1;
        }
        image = render(picture, false);
        format = "ico";
    } else if (suffix == QLatin1String("png")) {
        image = render(picture, false);
        format = "png";
    } else {
        std::fprintf(stderr, "pixc: %s: unknown picture kind (use .bmp, .ico or .png)\n", qPrintable(outPath));
        return 2;
    }

    if (!QImageWriter::supportedImageFormats().contains(format)) {
        std::fprintf(stderr,
                     "pixc: cannot write %s: Qt has no \"%s\" image writer here "
                     "(is the imageformats plugin installed? plugin paths: %s)\n",
                     qPrintable(outPath), format.constData(),
                     qPrintable(QCoreApplication::libraryPaths().join(QLatin1String(", "))));
        return 3;
    }
    const QFileInfo outInfo(outPath);
    if (!QDir().mkpath(outInfo.absolutePath())) {
        std::fprintf(stderr, "pixc: cannot create the folder %s\n", qPrintable(outInfo.absolutePath()));
        return 3;
    }
    QSaveFile file(outPath); // a failed write leaves no half-written picture behind
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "pixc: cannot write %s: %s\n", qPrintable(outPath), qPrintable(file.errorString()));
        return 3;
    }
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        std::fprintf(stderr, "pixc: cannot write %s: %s\n", qPrintable(outPath), qPrintable(writer.errorString()));
        file.cancelWriting();
        return 3;
    }
    if (!file.commit()) {
        std::fprintf(stderr, "pixc: cannot write %s: %s\n", qPrintable(outPath), qPrintable(file.errorString()));
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The application object sets up the plugin paths, where the "ico" writer lives.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: pixc MAP.txt OUT.{bmp,ico,png} [OUT...]\n");
        return 2;
    }
    const QString mapPath = args[1];
    Picture picture;
    try {
        readFile(mapPath, picture, 0);
    } catch (const MapError& error) {
        std::fprintf(stderr, "pixc: %s\n", qPrintable(error.text()));
        return 1;
    }
    std::set<unsigned long long> colours; // distinct colours, however many characters share one
    for (char c : usedChars(picture)) {
        const Colour& colour = picture.palette.at(c);
        colours.insert(colour.transparent ? 1ull << 32 : colour.rgb & 0xffffffu);
    }
    const size_t used = colours.size();
    if (picture.limit > 0 && used > size_t(picture.limit)) {
        std::fprintf(stderr, "pixc: %s: uses %zu colours, the limit is %d\n", qPrintable(mapPath), used, picture.limit);
        return 1;
    }
    if (picture.indexed && used > 256) {
        std::fprintf(stderr, "pixc: %s: an indexed picture has at most 256 colours\n", qPrintable(mapPath));
        return 1;
    }
    for (int i = 2; i < args.size(); ++i) {
        if (const int status = writeOutput(picture, mapPath, args[i]); status != 0)
            return status;
    }
    return 0;
}
