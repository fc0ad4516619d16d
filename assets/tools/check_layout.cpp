// check_layout: makes sure the built pictures are there and readable, the way the game reads them.
//
//   check_layout --layout NAME... --folder DIST_DIR NAME...
//
// Each layout picture must load with QPixmap from :/layout/NAME (so the resources really were
// linked in); each asset-folder picture must load from DIST_DIR/NAME. Every picture is 32x32,
// icons keep a transparent background, the asset folder's bitmaps stand on the window's teal,
// and the food window's pictures are 8-bit with a 256-colour table.
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

int failures = 0;

void fail(const QString& path, const QString& why) {
    std::fprintf(stderr, "FAIL %s: %s\n", qPrintable(path), qPrintable(why));
    ++failures;
}

void check(const QString& path, const QString& name, bool inFolder) {
    QPixmap pixmap;
    if (!pixmap.load(path) || pixmap.isNull()) {
        fail(path, QStringLiteral("does not load as a QPixmap"));
        return;
    }
    if (pixmap.width() != 32 || pixmap.height() != 32)
        fail(path, QStringLiteral("is %1x%2, not 32x32").arg(pixmap.width()).arg(pixmap.height()));
    const QImage image(path);
    if (name.endsWith(QLatin1String(".ico"))) {
        if (!image.hasAlphaChannel() || qAlpha(image.pixel(0, 0)) != 0)
            fail(path, QStringLiteral("an icon should have a transparent corner"));
    } else if (name == QLatin1String("pot.bmp") || name == QLatin1String("dessert.bmp") ||
               name == QLatin1String("bottle.bmp")) {
        if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 256)
            fail(path, QStringLiteral("should be an 8-bit bitmap with 256 colours"));
    } else if (image.hasAlphaChannel()) {
        fail(path, QStringLiteral("a bitmap should be opaque"));
    } else if (inFolder && image.pixel(0, 0) != qRgb(0, 128, 128)) {
        // the sprites stand on the window's teal, so that they melt into the scene
        fail(path, QStringLiteral("a sprite's background should be the window's teal, RGB(0,128,128)"));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    enum { None, Layout, Folder, FolderNames } mode = None;
    QString folder;
    int checked = 0;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--layout")) {
            mode = Layout;
        } else if (arg == QLatin1String("--folder")) {
            mode = Folder;
        } else if (mode == Layout) {
            check(QStringLiteral(":/layout/") + arg, arg, false);
            ++checked;
        } else if (mode == Folder) {
            folder = arg;
            mode = FolderNames;
        } else if (mode == FolderNames) {
            check(folder + QLatin1Char('/') + arg, arg, true);
            ++checked;
        } else {
            std::fprintf(stderr, "usage: check_layout --layout NAME... --folder DIST_DIR NAME...\n");
            return 2;
        }
    }
    std::printf("%d pictures looked at, %d problems\n", checked, failures);
    return failures == 0 ? 0 : 1;
}
