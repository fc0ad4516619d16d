// A tick whose picture cannot be read ends the game with the window exactly as the tick before
// left it: every handler reads its pictures before it moves, shows, hides or enables anything.
#include <QStringList>
#include <QTest>

#include <vector>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Widgets.h"

using testing::AssetCopy;
using testing::Fixture;
using testing::nextMainTick;
using testing::qs;

namespace {

// Every image's place, size, visibility and picture and every button's state, one line each.
QStringList windowOf(Fixture& f) {
    QStringList lines;
    const tk::Window& w = f.window();
    // Rows follow the layout's order, so two snapshots of one window match line by line; a control
    // that is neither image nor button adds nothing, and a change to it goes unnoticed.
    for (const tk::ControlRow& row : w.layout().controls) {
        if (const tk::Image* image = w.findImage(row.name))
            lines << QString("%1 at %2,%3 size %4x%5 %6 %7")
                         .arg(qs(row.name))
                         .arg(image->left())
                         .arg(image->top())
                         .arg(image->width())
                         .arg(image->height())
                         .arg(testing::visible(*image) ? "shown" : "hidden")
                         .arg(qs(testing::fileName(testing::picture(*image).name())));
        else if (const tk::Button* button = w.findButton(row.name))
            lines << QString("%1 %2").arg(qs(row.name), testing::enabled(*button) ? "enabled" : "disabled");
    }
    return lines;
}

void walking(Fixture& f) {
    f.start();
    f.advance(4500);
}

void choosePot(Fixture& f) {
    f.click("B_food");
    f.clickFood("Image1");
}

void runToMainTick(Fixture& f) { nextMainTick(f); }

// The failing files are still present while prepare runs; the test deletes them between prepare
// and tick, so only the tick can miss them.
struct Case {
    const char* name;
    const char* edition;
    // A step shows one picture out of several, so its rows remove every candidate and the message
    // need name only one.
    std::vector<const char*> removed;
    // Plain function pointers: the lambdas in the table convert to them only as long as they
    // capture nothing.
    void (*prepare)(Fixture&); // plays the fixture up to just before the failing tick
    void (*tick)(Fixture&);    // runs that tick
};

// clang-format off
const Case kCases[] = {
    {"Mimzel5: the first tick of a second meal", "Mimzel5", {"fk_1.bmp"},
     [](Fixture& f) {
         walking(f);
         choosePot(f);
         // The first meal runs with fk_1.bmp still there, so the row fails as expected only if the
         // second meal reads the file again.
         f.advance(9 * 1000 + 400); // the whole first meal, then walking
         choosePot(f);
     },
     runToMainTick},
    {"Mimzel10: the first tick of a meal", "Mimzel10", {"fk_1.bmp"},
     [](Fixture& f) { walking(f); choosePot(f); }, runToMainTick},
    {"Mimzel10: the bottle's first sip", "Mimzel10", {"br1.bmp"},
     [](Fixture& f) {
         walking(f);
         f.click("B_food");
         f.clickFood("Image3");
         nextMainTick(f); // frame 1
     },
     runToMainTick},
    {"Mimzel34: the pot's first tick", "Mimzel34", {"fk_1.bmp"},
     [](Fixture& f) { walking(f); f.click("B_eat"); }, runToMainTick},
    {"Mimzel10: a step", "Mimzel10", {"L1.bmp", "L2.bmp", "R1.bmp", "R2.bmp"}, walking, runToMainTick},
    {"Mimzel6: a step of the robot", "Mimzel6", {"FL1.bmp", "FL2.bmp", "FR1.bmp", "FR2.bmp"},
     [](Fixture& f) {
         f.start();
         // With the main tick off, the robot's own ticks are all that can change the window.
         f.game().controls.Timer1->setEnabled(false);
         f.click("B_robot");
         // Three ticks of 100 twips take the robot from -500 to -200; if the fourth moved it
         // before reading, the snapshots would differ as -200 against -100.
         f.advance(3 * 150);
     },
     [](Fixture& f) { f.advance(150); }},
    {"Mimzel10: the robot met, the visit's first tick", "Mimzel10", {"frends1.bmp"},
     [](Fixture& f) {
         walking(f);
         f.click("B_robot");
         // Each pass covers one robot tick, so the loop stops on the tick that set "F"; the bound
         // of 100 keeps a missed meeting from hanging the test.
         for (int tick = 0; tick < 100 && f.game().state.State != "F"; ++tick)
             f.advance(150);
         f.game().controls.Timer2->setEnabled(false); // the robot holds still where it met the pet
     },
     runToMainTick},
    {"Mimzel10: the clock falls onto the pet", "Mimzel10", {"d2.bmp"},
     [](Fixture& f) {
         walking(f);
         f.click("B_play");
         tk::Image& clock = *f.game().controls.I4;
         const tk::Image& pet = *f.game().controls.Image1;
         clock.setLeft(pet.left());
         // The clock's bottom edge lies on the pet's top: with a top of 2000 and a height of 300
         // it goes to 1700. No time passes here, so the hit is left to the 10 ms tick.
         clock.setTop(pet.top() - clock.height());
     },
     [](Fixture& f) { f.advance(10); }},
};
// clang-format on

} // namespace

class LoadThenShowTest : public QObject {
    Q_OBJECT

private slots:
    void failingPictureLeavesTheWindowAsItWas_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < static_cast<int>(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].name) << i;
    }
    void failingPictureLeavesTheWindowAsItWas() {
        QFETCH(int, index);
        const Case& c = kCases[index];
        // Declared before the fixture and so destroyed after it: the folder outlives the game that
        // reads from it.
        AssetCopy assets;
        Fixture f{c.edition, assets.programFolder(c.edition)};
        c.prepare(f);
        // Without this check a game that ended during prepare would satisfy the later one for the
        // wrong reason.
        QVERIFY(!f.run.ended());
        const QStringList before = windowOf(f);
        for (const char* file : c.removed)
            assets.remove(file);
        c.tick(f);
        QVERIFY(f.run.ended());
        QVERIFY(f.run.exitStatus() != 0);
        // QCOMPARE returns from the test on a mismatch, so front() below is reached only with a
        // message present.
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        bool named = false;
        for (const char* file : c.removed)
            named = named || qs(f.host.messages.front()).contains(file);
        QVERIFY2(named, f.host.messages.front().c_str());
        QCOMPARE(windowOf(f), before);
    }
};

QTEST_MAIN(LoadThenShowTest)
#include "LoadThenShowTest.moc"
