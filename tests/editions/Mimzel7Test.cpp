// Mimzel7's own handlers and its icon folder: an "Играть" that shows the clock again, a "Ходить"
// that only hides the clock, which falls on and can still knock the pet out; and a sun and moon
// read from the icon folder, whose absence ends the program at the first of them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::Fixture;

namespace {

// An icon folder of its own with the sun and the moon in it, by the path a followed link gives.
class IconFolder {
public:
    IconFolder() {
        for (const char* file : {"sun.ico", "moon02.ico"})
            QFile::copy(QString::fromStdString(testing::distDir()) + "/" + file, dir_.filePath(file));
    }
    std::string path() const { return QDir(dir_.path()).canonicalPath().toStdString(); }

private:
    QTemporaryDir dir_;
};

// Mimzel7's program folder in a copy of the asset folder, its icons/ link leading to the given
// folder, or, with none, taken away. Returns the program folder.
std::string withIcons(testing::AssetCopy& copy, const std::string& iconFolder) {
    copy.remove("Mimzel7/icons");
    if (!iconFolder.empty())
        QFile::link(QString::fromStdString(iconFolder), QString::fromStdString(copy.path("Mimzel7/icons")));
    return copy.programFolder("Mimzel7");
}

} // namespace

class Mimzel7Test : public QObject {
    Q_OBJECT

private slots:
    void playShowsClockAndDisablesNothing() {
        Fixture f{"Mimzel7"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_Go");
        QVERIFY(!testing::visible(*g.controls.I4));
        f.click("B_food");
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        f.click("B_play");
        QVERIFY(testing::visible(*g.controls.I4));
        QCOMPARE(g.state.State, std::string("P"));
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QVERIFY(g.controls.Timer3->enabled());
        for (const char* name : {"Command1", "B_death", "B_Go", "B_Sleep", "B_play", "B_robot", "B_food"})
            QVERIFY2(testing::enabled(f.window().button(name)), name);
        const float top = g.controls.I4->top();
        f.advance(10);
        QCOMPARE(g.controls.I4->top(), top + 20);
    }

    // After "Играть" and "Ходить" the pet walks under a hidden clock that still falls and hits.
    void goHidesClockThatStillHits() {
        Fixture f{"Mimzel7"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_robot");
        f.click("B_play");
        f.advance(500);
        f.click("B_food"); // 1000 ms, which "Ходить" leaves alone
        const long long clicked = f.nowMs();
        const float clockTop = g.controls.I4->top();
        f.click("B_Go");
        QCOMPARE(g.state.State, std::string("G"));
        QVERIFY(!testing::visible(*g.controls.I4));
        QCOMPARE(g.controls.I4->top(), clockTop);
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QVERIFY(g.controls.Timer1->enabled());
        QVERIFY(g.controls.Timer2->enabled());
        QVERIFY(g.controls.Timer3->enabled());
        QCOMPARE(f.host.clock().dueMs(*g.controls.Timer1), clicked + 1000);
        f.advance(1000);
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);

        while (g.controls.Timer3->enabled()) {
            QVERIFY2(f.nowMs() < 600000, "the clock never hit the pet");
            f.advance(10);
        }
        QVERIFY(!g.controls.Timer1->enabled());
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QVERIFY(!testing::visible(*g.controls.I4));
        QCOMPARE(g.state.State, std::string("G"));
        const float stoppedLeft = g.controls.Image1->left();
        f.advance(2000);
        QCOMPARE(g.controls.Image1->left(), stoppedLeft);
    }

    void skyFromIconFolder_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("icon");
        // clang-format off
        QTest::newRow("Ходить shows the sun") << "B_Go" << "sun.ico";
        QTest::newRow("Спать shows the moon") << "B_Sleep" << "moon02.ico";
        // clang-format on
    }
    void skyFromIconFolder() {
        QFETCH(QString, button);
        QFETCH(QString, icon);
        IconFolder icons;
        // The asset folder has no sky icons: they must come from the icon folder.
        testing::AssetCopy copy;
        copy.remove("sun.ico");
        copy.remove("moon02.ico");
        Fixture f{"Mimzel7", withIcons(copy, icons.path())};
        f.start();
        f.advance(5000);
        f.click(button.toStdString());
        QVERIFY(!f.run.ended());
        const std::string shown = testing::picture(*f.game().controls.Im_sun).name();
        QVERIFY2(shown.rfind(icons.path() + "/", 0) == 0, shown.c_str());
        QCOMPARE(QString::fromStdString(testing::fileName(shown)), icon);
        QCOMPARE(f.game().controls.Im_sun->width(), 960.0f);
    }

    void missingIconFolderEndsProgram_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("icon");
        // clang-format off
        QTest::newRow("first Ходить") << "B_Go" << "sun.ico";
        QTest::newRow("first Спать") << "B_Sleep" << "moon02.ico";
        // clang-format on
    }
    void missingIconFolderEndsProgram() {
        QFETCH(QString, button);
        QFETCH(QString, icon);
        // Installed without its icon folder: icons/ is not there.
        testing::AssetCopy copy;
        const std::string programFolder = withIcons(copy, {});
        const std::string folder = QDir(QString::fromStdString(programFolder)).canonicalPath().toStdString() + "/icons";
        Fixture f{"Mimzel7", programFolder};
        f.start();
        f.advance(5000);
        QVERIFY(!f.run.ended());
        f.click(button.toStdString());
        QVERIFY(f.run.ended());
        QCOMPARE(f.run.exitStatus(), 1);
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        const QString message = QString::fromStdString(f.host.messages[0]);
        QVERIFY2(message.contains(QString::fromStdString(folder) + "/" + icon), qPrintable(message));
    }
};

QTEST_MAIN(Mimzel7Test)
#include "Mimzel7Test.moc"
