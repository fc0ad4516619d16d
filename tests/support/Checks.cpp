// The shared checks and set-ups of Checks.h.
#include "Checks.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace testing {

QString qs(const std::string& s) { return QString::fromStdString(s); }
QString state(Fixture& f) { return qs(f.game().State); }
QString petPicture(Fixture& f) { return qs(f.petPicture()); }

bool isWalkingPicture(const std::string& picture) {
    return picture == "L1.bmp" || picture == "L2.bmp" || picture == "R1.bmp" || picture == "R2.bmp";
}

QRect twipsOf(const QWidget* widget) {
    const QRect px = widget->geometry();
    return {px.x() * 15, px.y() * 15, px.width() * 15, px.height() * 15};
}

long long dueOf(Fixture& f, tk::Timer* timer) { return f.host.clock().dueMs(*timer); }

void nextMainTick(Fixture& f) { f.advance(dueOf(f, f.game().Timer1) - f.nowMs()); }
void nextVitalsTick(Fixture& f) { f.advance(dueOf(f, f.game().Timer5) - f.nowMs()); }

bool knockOut(Fixture& f) {
    f.click("B_play");
    for (int ms = 0; ms < 15000 && f.game().Timer1->enabled(); ms += 10)
        f.advance(10);
    return !f.game().Timer1->enabled();
}

void mainTickStoppedRows() {
    QTest::addColumn<bool>("inGame");
    QTest::newRow("main tick stopped") << false;
    QTest::newRow("knocked out in the game") << true;
}

bool walkThenStopMainTick(Fixture& f, bool inGame) {
    f.start();
    f.advance(4500);
    if (inGame)
        return knockOut(f);
    f.game().Timer1->setEnabled(false);
    return true;
}

void hitInGame(Fixture& f, tk::Image* object) {
    const tk::Image* pet = f.game().Image1;
    f.click("B_play");
    object->setLeft(pet->left());
    object->setTop(pet->top() - object->height());
    f.advance(10);
}

void holdPetAt(Fixture& f, float left) {
    f.click("B_Sleep");
    f.game().Image1->setLeft(left);
}

void stretchedPetTurnRows() {
    QTest::addColumn<float>("left");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("stepAfter");
    QTest::newRow("left tree's edge at 1575 turns") << 1575.f << -100 << 100;
    QTest::newRow("1576 still walks left") << 1576.f << -100 << -100;
    QTest::newRow("4665 + 1095 = 5760 turns") << 4665.f << 100 << -100;
    QTest::newRow("4664 still walks right") << 4664.f << 100 << 100;
}

void stepFrom(Fixture& f, float left, int step) {
    f.start();
    f.advance(4400);
    f.game().Image1->setLeft(left);
    f.game().Step = step;
    f.advance(200);
}

QByteArray readDist(const char* file) {
    QFile in(QString::fromStdString(distDir() + "/" + file));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s from the asset folder", file);
    return in.readAll();
}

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
