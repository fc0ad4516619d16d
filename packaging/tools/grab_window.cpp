// grab_window: a picture of one window of the X display, for the game's screenshot.
//
//   grab_window WINDOW-ID OUT.png
//
// Writes what the window shows, its frame left out, and prints its size as WIDTHxHEIGHT. Exit
// status 0, 1 when the window cannot be grabbed or the picture written, 2 on a bad command line.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: grab_window WINDOW-ID OUT.png\n");
        return 2;
    }
    bool number = false;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&number, 0);
    if (!number) {
        std::fprintf(stderr, "grab_window: bad window id '%s'\n", argv[1]);
        return 2;
    }
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
    if (picture.isNull()) {
        std::fprintf(stderr, "grab_window: cannot grab window %s\n", argv[1]);
        return 1;
    }
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "grab_window: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%dx%d\n", picture.width(), picture.height());
    return 0;
}
