// scale_icon: the desktop's icons from the pet's 32-pixel picture.
//
//   scale_icon PICTURE OUT.png SIZE
//
// Each pixel becomes a square of pixels (or, below 32, every other pixel is kept): no smoothing,
// so the pet stays as crisp at 256 pixels as it is drawn. Exit status 0, 1 when the picture cannot
// be read or written, 2 on a bad command line.
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: scale_icon PICTURE OUT.png SIZE\n");
        return 2;
    }
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[3]).toInt(&number);
    if (!number || size <= 0 || size > 1024) {
        std::fprintf(stderr, "scale_icon: bad size '%s'\n", argv[3]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "scale_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage scaled = picture.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
