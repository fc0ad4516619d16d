// The shared checks and set-ups of Checks.h.
#include "Checks.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>

#include "toolkit/PictureData.h"

namespace testing {

// Reads a fixture's game, drives it a step further, and handles picture files and bitmaps for
// tests. The tick helpers advance the clock to a timer's due time, while hitInGame combines a real
// click with direct moves of the object. A file that cannot be opened ends readDist fatally but
// fails a check in writeFile.
QString qs(const std::string& s) { return QString::fromStdString(s); }
QString state(Fixture& f) { return qs(f.game().state.State); }
QString petPicture(Fixture& f) { return qs(f.petPicture()); }

bool isWalkingPicture(const std::string& picture) {
    return picture == "L1.bmp" || picture == "L2.bmp" || picture == "R1.bmp" || picture == "R2.bmp";
}

long long dueOf(Fixture& f, tk::Timer* timer) { return f.host.clock().dueMs(*timer); }

// A due time is a point on the clock while advance takes a span, hence the subtraction: due at
// 4500 with the clock at 4400 advances 100 ms.
void nextMainTick(Fixture& f) { f.advance(dueOf(f, f.game().controls.Timer1) - f.nowMs()); }
void nextVitalsTick(Fixture& f) { f.advance(dueOf(f, f.game().controls.Timer5) - f.nowMs()); }

void hitInGame(Fixture& f, tk::Image* object) {
    const tk::Image* pet = f.game().controls.Image1;
    f.click("B_play");
    object->setLeft(pet->left());
    // Puts the object's bottom edge on the pet's top edge: a pet top of 3000 and a height of 400
    // give 2600.
    object->setTop(pet->top() - object->height());
    f.advance(10);
}

QByteArray readDist(const char* file) {
    QFile in(QString::fromStdString(distDir() + "/" + file));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s from the asset folder", file);
    return in.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(bytes), bytes.size());
}

QColor topLeft(const tk::Picture& picture) { return picture.data()->pixmap.toImage().pixel(0, 0); }

QByteArray bitmapOf(int widthPx, int heightPx, QColor colour) {
    QImage image(widthPx, heightPx, QImage::Format_RGB888);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace testing
