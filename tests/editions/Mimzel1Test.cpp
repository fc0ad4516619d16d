// Mimzel1: the egg's pictures one a second from the first second on, then the pet stands for as
// long as the program runs, its tick count held at 4; "Выход" ends it.
#include <QTest>

#include "support/Fixture.h"
#include "support/Mimzel1.h"
#include "support/Widgets.h"

using testing::Fixture;

namespace {

const tk::Window& form1(const Fixture& f) { return f.program->mainWindow(); }

QString petPicture(const Fixture& f) {
    return QString::fromStdString(testing::fileName(testing::picture(form1(f).image("Image1")).name()));
}

} // namespace

class Mimzel1Test : public QObject {
    Q_OBJECT

private slots:
    void timeline_data() {
        QTest::addColumn<int>("atMs");
        QTest::addColumn<QString>("picture");
        QTest::newRow("the pet's place is empty at start") << 0 << "";
        QTest::newRow("still empty at 0.999 s") << 999 << "";
        QTest::newRow("first crack at 1 s") << 1000 << "b1.bmp";
        QTest::newRow("kept until 1.999 s") << 1999 << "b1.bmp";
        QTest::newRow("wider at 2 s") << 2000 << "b2.bmp";
        QTest::newRow("open at 3 s") << 3000 << "b3.bmp";
        QTest::newRow("the pet stands at 4 s") << 4000 << "L1.bmp";
        QTest::newRow("and stays at 5 s") << 5000 << "L1.bmp";
        QTest::newRow("and at 60 s") << 60000 << "L1.bmp";
    }
    void timeline() {
        QFETCH(int, atMs);
        QFETCH(QString, picture);
        Fixture f{"Mimzel1"};
        f.start();
        f.advance(atMs);
        QCOMPARE(petPicture(f), picture);
        QCOMPARE(form1(f).image("Image1").width(), 1095.f); // stretched: every picture in 1095 x 990
        QVERIFY(!f.run.ended());
    }

    // The count is 16 bits wide; counting every second it would leave its range after about
    // 9 hours 6 minutes. It stops at 4 and nothing is read after the fourth second (the pictures
    // are taken away to prove it), so ten hours later the program runs on unchanged.
    void runsForTenHours() {
        testing::AssetCopy assets;
        Fixture f{"Mimzel1", assets.programFolder("Mimzel1")};
        f.start();
        f.advance(4000);
        for (const char* file : {"b1.bmp", "b2.bmp", "b3.bmp", "L1.bmp"})
            assets.remove(file);
        f.advance(10LL * 60 * 60 * 1000);
        QVERIFY(!f.run.ended());
        QVERIFY(f.host.messages.empty());
        QCOMPARE(f.host.quitStatus, -1);
        QCOMPARE(testing::Mimzel1::ticks(*f.program), 4);
        QCOMPARE(petPicture(f), QString("L1.bmp"));
        const tk::Timer& timer = form1(f).timer("Timer1");
        QVERIFY(timer.enabled());
        QCOMPARE(timer.intervalMs(), 1000);
    }

    void exitEndsWithStatusZero() {
        Fixture f{"Mimzel1"};
        f.start();
        f.advance(2500);
        QTest::mouseClick(testing::widgetOf(form1(f).button("Command1")), Qt::LeftButton);
        QVERIFY(f.run.ended());
        QCOMPARE(f.run.exitStatus(), 0);
        QCOMPARE(f.host.quitStatus, 0);
        QVERIFY(!form1(f).visible());
        // Every timer has stopped: the egg stays as it was.
        f.advance(5000);
        QCOMPARE(petPicture(f), QString("b2.bmp"));
    }

    // Each picture is read from the asset folder when it is shown; a missing one ends the program.
    void missingPictureEndsTheProgram() {
        testing::AssetCopy assets;
        assets.remove("b3.bmp");
        Fixture f{"Mimzel1", assets.programFolder("Mimzel1")};
        f.start();
        f.advance(2999);
        QVERIFY(!f.run.ended());
        QCOMPARE(petPicture(f), QString("b2.bmp"));
        f.advance(1);
        QVERIFY(f.run.ended());
        QVERIFY(f.run.exitStatus() != 0);
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(f.host.messages.front()).contains("b3.bmp"));
    }
};

QTEST_MAIN(Mimzel1Test)
#include "Mimzel1Test.moc"
