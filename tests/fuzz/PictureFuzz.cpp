// A libFuzzer target for the picture loader: any bytes, written to a file named as a picture,
// are read by tk::loadPicture, the very reading the game's pictures go through, and must
// either load as a picture of sane size or fail with a message naming the file. A picture that
// loads must load the same, pixel for pixel, with bytes appended to its file: a reader that took
// pixels from past the end of the file (memory left over, or blank rows) would show them changed,
// so a file cut short that the checks let through is found by what it shows.
// MIMZEL_FUZZ_SUFFIX (".bmp" or ".ico") is the name's ending, so Qt takes each for that kind.
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "toolkit/Host.h"
#include "toolkit/Picture.h"
#include "toolkit/PictureData.h"

namespace {

std::string folder; // made for this run, and removed at its end
std::string path;

void removeFolder() {
    ::unlink(path.c_str());
    ::rmdir(folder.c_str());
}

void writeInput(const std::uint8_t* data, std::size_t size, const QByteArray& appended = {}) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, data, size) != static_cast<ssize_t>(size) ||
        ::write(fd, appended.constData(), appended.size()) != static_cast<ssize_t>(appended.size()) ||
        ::close(fd) != 0) {
        std::perror("picture-fuzz: cannot write its input");
        std::abort();
    }
}

// What is appended to a file that loads: bytes no reader would leave in a picture by itself
// (not zeros, not one value repeated), so that any of them read as pixels shows.
QByteArray tail() {
    QByteArray bytes(4096, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xa5 ^ (i * 29 + i / 251));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Pixmaps need a GUI application; the offscreen platform needs no display. Qt is given no
    // argument of libFuzzer's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "picture-fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    // loadPicture keeps nothing (a run's cache does), so every input is read and decoded.
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/mimzel-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("picture-fuzz: cannot make its folder");
        std::exit(1);
    }
    folder = pattern;
    path = folder + "/input" MIMZEL_FUZZ_SUFFIX;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeInput(data, size);
    QImage shown;
    try {
        const tk::Picture picture = tk::loadPicture(path);
        // What loads is no larger than the largest picture the game shows.
        const std::int64_t pixels = std::int64_t(picture.widthPx()) * picture.heightPx();
        if (picture.widthPx() <= 0 || picture.heightPx() <= 0 || pixels * 4 > tk::kLargestPictureBytes) {
            std::fprintf(stderr, "picture-fuzz: loaded a %d x %d picture\n", picture.widthPx(), picture.heightPx());
            std::abort();
        }
        shown = picture.data()->pixmap.toImage();
    } catch (const tk::Failure& failure) {
        if (std::string(failure.what()).find(path) == std::string::npos) {
            std::fprintf(stderr, "picture-fuzz: a failure that does not name the file: %s\n", failure.what());
            std::abort();
        }
        return 0;
    }
    static const QByteArray appended = tail();
    if (std::int64_t(size) + appended.size() > tk::kLargestPictureFileBytes)
        return 0;
    writeInput(data, size, appended);
    try {
        const tk::Picture again = tk::loadPicture(path);
        if (again.data()->pixmap.toImage() != shown) {
            std::fprintf(stderr,
                         "picture-fuzz: the %d x %d picture changed when bytes were appended to its file: its "
                         "pixels were read from past the end of the file\n",
                         shown.width(), shown.height());
            std::abort();
        }
    } catch (const tk::Failure& failure) {
        std::fprintf(stderr, "picture-fuzz: a picture that loads is refused once bytes are appended: %s\n",
                     failure.what());
        std::abort();
    }
    return 0;
}
