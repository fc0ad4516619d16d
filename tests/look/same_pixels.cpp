// same_pixels: whether two pictures of a window have the same pixels, for look.sh.
//
//   same_pixels A.png B.png [LEFT TOP WIDTH HEIGHT]
//
// Compares the whole pictures, or only the rectangle given in pixels. Exit status 0 when they are
// the same, 1 when not (with the number of pixels that differ), 2 on a bad command line or a
// picture that cannot be read.
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 7) {
        std::fprintf(stderr, "usage: same_pixels A.png B.png [LEFT TOP WIDTH HEIGHT]\n");
        return 2;
    }
    const QImage a = QImage(argv[1]).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(argv[2]).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "same_pixels: cannot read %s\n", a.isNull() ? argv[1] : argv[2]);
        return 2;
    }
    if (a.size() != b.size()) {
        std::printf("sizes differ: %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    QRect area = a.rect();
    if (argc == 7)
        area = QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])) & a.rect();
    long differ = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    if (differ > 0) {
        std::printf("%ld of %d pixels differ\n", differ, area.width() * area.height());
        return 1;
    }
    return 0;
}
