// The falling-objects game: "Играть" disables the eight buttons and starts the falling and the
// 20 s limit without starting a stopped main tick; objects fall 20 twips per 10 ms and wrap to a
// fixed-seed random left; the clock or the padlock strictly over the pet knocks it out, the
// target beeps on every tick it is over the pet; each lives icon hatches the pet once; the game
// ends 20 s after the first Play click. The earlier editions have a narrower band of hits, fewer
// objects, no lives and no time limit.
#include <QTest>

#include <cstdint>
#include <memory>
#include <vector>

#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Scenes.h"
#include "support/Widgets.h"
#include "toolkit/Host.h"

using testing::bringTo;
using testing::dueOf;
using testing::Fixture;
using testing::nameOf;
using testing::Scene;
using testing::state;

namespace {

const std::vector<std::string> kGameButtons = {"Command1", "B_death", "B_Go",   "B_Sleep",
                                               "B_play",   "B_robot", "B_food", "B_med"};

// Which of the eight buttons are enabled, as one word of 0 and 1, in Mimzel10's order; the
// buttons of the edition that Mimzel10 does not have are left out.
QString enabledButtons(Fixture& f) {
    QString word;
    for (const std::string& name : kGameButtons)
        if (const tk::Button* button = f.window().findButton(name))
            word += testing::enabled(*button) ? '1' : '0';
    return word;
}
QString allEnabled(Fixture& f) { return QString(enabledButtons(f).size(), '1'); }
QString noneEnabled(Fixture& f) { return QString(enabledButtons(f).size(), '0'); }
const QString kAllEnabled = "11111111";
const QString kAllDisabled = "00000000";

// Puts a falling object so that its next fall brings it square over the pet.
void overPet(Fixture& f, tk::Image* object) {
    const tk::Image* pet = f.game().controls.Image1;
    object->setLeft(pet->left());
    object->setTop(pet->top() - 20);
}

struct Tops {
    float i4, i5, i6;
};
Tops tops(Fixture& f) {
    return {f.game().controls.I4->top(), f.game().controls.I5->top(), f.game().controls.I6->top()};
}

// After "Ходить"'s action or a lives icon: back above the window, each at its own height.
void verifyTopsReset(Fixture& f) {
    QCOMPARE(f.game().controls.I4->top(), -800.0f);
    QCOMPARE(f.game().controls.I5->top(), -2000.0f);
    QCOMPARE(f.game().controls.I6->top(), -3000.0f);
}

// The lefts the three objects wrap to in four falls in a row, all three wrapping at each, on a
// host seeded with `seed` (-1: the fixture's own, the game's fixed seed).
std::vector<float> wrappedLefts(qint64 seed) {
    const auto f = seed < 0 ? std::make_unique<Fixture>("Mimzel10")
                            : std::make_unique<Fixture>("Mimzel10", std::string(), std::uint32_t(seed));
    f->start();
    auto& g = f->game();
    g.controls.Timer1->setEnabled(false); // the pet stands still, away from the objects
    const float height = f->window().height();
    f->click("B_play");
    std::vector<float> lefts;
    for (int fall = 0; fall < 4; ++fall) {
        for (tk::Image* object : {g.controls.I4, g.controls.I5, g.controls.I6})
            object->setTop(height); // wraps on its next fall
        f->advance(10);
        for (tk::Image* object : {g.controls.I4, g.controls.I5, g.controls.I6})
            lefts.push_back(object->left());
    }
    return lefts;
}

} // namespace

class FallingGameTest : public QObject {
    Q_OBJECT

private slots:
    // The Play click sets 200 ms but leaves the main tick's enabled flag alone.
    void playClick_data() {
        QTest::addColumn<bool>("timer1Running");
        QTest::newRow("during hatching at 1000 ms") << true;
        QTest::newRow("main tick stopped") << false;
    }
    void playClick() {
        QFETCH(bool, timer1Running);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(500);
        auto& g = f.game();
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        if (!timer1Running)
            g.controls.Timer1->setEnabled(false);
        const Tops before = tops(f);
        f.click("B_play");
        QCOMPARE(enabledButtons(f), kAllDisabled);
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(g.controls.Timer1->enabled(), timer1Running);
        if (timer1Running)
            QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 200);
        QVERIFY(g.controls.Timer3->enabled());
        QVERIFY(g.controls.Timer4->enabled());
        QCOMPARE(dueOf(f, g.controls.Timer4), f.nowMs() + 20000);
        QCOMPARE(state(f), QString("P"));
        // They fall on from where they are.
        QCOMPARE(tops(f).i4, before.i4);
        QCOMPARE(tops(f).i5, before.i5);
        f.advance(10);
        QCOMPARE(tops(f).i4, before.i4 + 20);
        QCOMPARE(tops(f).i5, before.i5 + 20);
        QCOMPARE(tops(f).i6, before.i6 + 20);
    }

    // A top equal to the window height does not wrap; the next fall does, to a left of the next
    // fixed-seed fraction times the window width and a top of minus the object's height. Within
    // a tick the fractions go to the clock, the padlock and the target in that order.
    void wrap() {
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        g.controls.Timer1->setEnabled(false); // the pet stands still, away from the bottom edge
        const float height = f.window().height();
        const float width = f.window().width();
        QVERIFY(height >= 6825.0f); // the outer height, frame included
        g.controls.I4->setTop(height - 20);
        g.controls.I5->setTop(height - 20);
        const float i4Left = g.controls.I4->left();
        f.click("B_play");
        f.advance(10);
        QCOMPARE(g.controls.I4->top(), height);
        QCOMPARE(g.controls.I4->left(), i4Left);
        QCOMPARE(g.controls.I5->top(), height);
        f.advance(10);
        // The first fractions of the fixed seed, the same in every run.
        const float r1 = 0.8794664144515991f;
        const float r2 = 0.545325517654419f;
        const float r3 = 0.3940688967704773f;
        QCOMPARE(g.controls.I4->left(), r1 * width);
        QCOMPARE(g.controls.I4->top(), -g.controls.I4->height());
        QCOMPARE(g.controls.I4->top(), -480.0f);
        QCOMPARE(g.controls.I5->left(), r2 * width);
        QCOMPARE(g.controls.I5->top(), -480.0f);
        QCOMPARE(g.controls.I6->left(), 1000.0f);
        g.controls.I6->setTop(height); // wraps on its next fall, with the third fraction
        f.advance(10);
        QCOMPARE(g.controls.I6->left(), r3 * width);
        QCOMPARE(g.controls.I6->top(), -480.0f);
        QCOMPARE(g.controls.I4->top(), -460.0f);
    }

    // The places objects wrap to are drawn from the host's sequence: the game's fixed seed on
    // every run unless a test seeds another. Two runs from one seed agree; another seed changes
    // where the objects fall.
    void wrapsFollowTheSeed_data() {
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("second");
        QTest::addColumn<bool>("agree");
        const qint64 fixed = tk::RandomFraction::kFixedSeed;
        QTest::newRow("the fixture's seed is the game's fixed one") << qint64(-1) << fixed << true;
        QTest::newRow("two runs from one seed") << qint64(12345) << qint64(12345) << true;
        QTest::newRow("another seed than the game's") << fixed << qint64(12345) << false;
        QTest::newRow("two other seeds") << qint64(12345) << qint64(54321) << false;
    }
    void wrapsFollowTheSeed() {
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        QFETCH(bool, agree);
        const std::vector<float> one = wrappedLefts(first);
        const std::vector<float> other = wrappedLefts(second);
        QCOMPARE(one.size(), std::size_t{12});
        if (agree)
            QCOMPARE(one, other);
        else
            for (std::size_t k = 0; k < one.size(); ++k)
                QVERIFY2(one[k] != other[k],
                         qPrintable(QString("wrap %1 at %2 twips from both seeds").arg(k).arg(one[k])));
    }

    // The pet stands on its egg, 480 x 480 at (3840, 5160). An object is placed so that its next
    // fall brings its bottom edge the given depth below the pet's top, the given distance right of
    // the pet's left; every comparison is strict. In Mimzel8 the clock and the padlock hit only
    // with their lowest 200 twips; the target is caught anywhere over the pet.
    void hitBand_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("object");
        QTest::addColumn<float>("right");
        QTest::addColumn<float>("below");
        QTest::addColumn<bool>("hits");
        const auto row = [](const char* name, const char* edition, const char* object, float right, float below,
                            bool hits) { QTest::newRow(name) << edition << object << right << below << hits; };
        row("bottom on the pet's top", "Mimzel10", "I4", 0, 0, false);
        row("bottom a twip into the pet's top", "Mimzel10", "I4", 0, 1, true);
        row("top on the pet's bottom", "Mimzel10", "I4", 0, 960, false);
        row("top a twip above the pet's bottom", "Mimzel10", "I4", 0, 959, true);
        row("right edge on the pet's left", "Mimzel10", "I4", -480, 320, false);
        row("right edge a twip past the pet's left", "Mimzel10", "I4", -479, 320, true);
        row("left edge on the pet's right", "Mimzel10", "I4", 480, 320, false);
        row("left edge a twip inside the pet's right", "Mimzel10", "I4", 479, 320, true);
        row("corner on the pet's corner", "Mimzel10", "I4", -480, 0, false);
        row("padlock 900 in", "Mimzel10", "I5", 0, 900, true);
        row("Mimzel9: clock 300 in, as Mimzel10", "Mimzel9", "I4", 0, 300, true);
        row("Mimzel7: clock 300 in, as Mimzel10", "Mimzel7", "I4", 0, 300, true);
        row("Mimzel8: clock touching the top", "Mimzel8", "I4", 0, 0, false);
        row("Mimzel8: clock 20 in", "Mimzel8", "I4", 0, 20, true);
        row("Mimzel8: clock 199.5 in", "Mimzel8", "I4", 0, 199.5f, true);
        row("Mimzel8: clock 200 in", "Mimzel8", "I4", 0, 200, false);
        row("Mimzel8: clock 300 in, still over the pet", "Mimzel8", "I4", 0, 300, false);
        row("Mimzel8: clock 900 in, still over the pet", "Mimzel8", "I4", 0, 900, false);
        row("Mimzel8: clock 100 in, a twip past the pet's left", "Mimzel8", "I4", -479, 100, true);
        row("Mimzel8: clock 100 in, right edge on the pet's left", "Mimzel8", "I4", -480, 100, false);
        row("Mimzel8: padlock 100 in", "Mimzel8", "I5", 0, 100, true);
        row("Mimzel8: padlock 200 in", "Mimzel8", "I5", 0, 200, false);
        row("Mimzel8: target 300 in is caught", "Mimzel8", "I6", 0, 300, true);
        row("Mimzel8: target 900 in is caught", "Mimzel8", "I6", 0, 900, true);
        row("Mimzel8: target's top on the pet's bottom", "Mimzel8", "I6", 0, 960, false);
    }
    void hitBand() {
        QFETCH(QString, edition);
        QFETCH(QString, object);
        QFETCH(float, right);
        QFETCH(float, below);
        QFETCH(bool, hits);
        Fixture f{edition.toStdString()};
        f.start();
        auto& g = f.game();
        g.controls.Timer1->setEnabled(false); // the pet stays on its egg where the layout put it
        QCOMPARE(QRectF(g.controls.Image1->left(), g.controls.Image1->top(), g.controls.Image1->width(),
                        g.controls.Image1->height()),
                 QRectF(3840, 5160, 480, 480));
        f.click("B_play");
        tk::Image& p = f.window().image(object.toStdString());
        p.setLeft(g.controls.Image1->left() + right);
        p.setTop(g.controls.Image1->top() + below - p.height() - 20);
        f.advance(10);
        QCOMPARE(p.top() + p.height(), g.controls.Image1->top() + below);
        if (object == "I6") {
            QCOMPARE(f.host.beeps, hits ? 1 : 0);
            QCOMPARE(g.controls.Timer1->intervalMs(), hits ? 50 : 200);
            QVERIFY(g.controls.Timer3->enabled());
            return;
        }
        QCOMPARE(g.controls.Timer3->enabled(), !hits);
        QCOMPARE(f.petPicture(), std::string(hits ? "d2.bmp" : "egg.bmp"));
        QCOMPARE(f.host.beeps, 0);
        if (g.rules().gameDisablesButtons)
            QCOMPARE(enabledButtons(f), hits ? allEnabled(f) : noneEnabled(f));
    }

    // "Играть" disables every button of Mimzel10, Mimzel9 and Mimzel8 (Mimzel7's game disables
    // none); a hit gives them back; Mimzel10 and Mimzel9 end the game after 20 s, Mimzel8 and
    // Mimzel7 never.
    void buttonsAndTimeLimit_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<bool>("disables");
        QTest::addColumn<bool>("timed");
        QTest::newRow("Mimzel10") << "Mimzel10" << true << true;
        QTest::newRow("Mimzel9") << "Mimzel9" << true << true;
        QTest::newRow("Mimzel8: no time limit") << "Mimzel8" << true << false;
        QTest::newRow("Mimzel7: disables nothing, no time limit") << "Mimzel7" << false << false;
    }
    void buttonsAndTimeLimit() {
        QFETCH(QString, edition);
        QFETCH(bool, disables);
        QFETCH(bool, timed);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        // The pet walks below the reach of the falling pictures, so no hit ends the game.
        g.controls.Image1->setTop(20000);
        f.click("B_play");
        QCOMPARE(state(f), QString("P"));
        QCOMPARE(enabledButtons(f), disables ? noneEnabled(f) : allEnabled(f));
        f.advance(19999);
        QCOMPARE(state(f), QString("P"));
        f.advance(1);
        QCOMPARE(state(f), QString(timed ? "G" : "P"));
        QCOMPARE(g.controls.Timer3->enabled(), !timed);
        QCOMPARE(enabledButtons(f), timed || !disables ? allEnabled(f) : noneEnabled(f));
        if (timed)
            return;
        f.advance(40000);
        QCOMPARE(state(f), QString("P"));
        QVERIFY(g.controls.Timer3->enabled());
        if (!disables)
            return;
        f.click("B_Go"); // disabled: the game goes on
        QCOMPARE(state(f), QString("P"));
        g.controls.Image1->setTop(5160);
        g.controls.I5->setLeft(g.controls.Image1->left());
        g.controls.I5->setTop(g.controls.Image1->top() -
                              g.controls.I5->height()); // 20 twips into the pet after its fall
        f.advance(10);
        QVERIFY(!g.controls.Timer1->enabled());
        QVERIFY(!g.controls.Timer3->enabled());
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QCOMPARE(enabledButtons(f), allEnabled(f));
        QCOMPARE(state(f), QString("P"));
    }

    // What falls in a game and the lives to hatch the pet again: the clock, the padlock and the
    // target with three lives icons, or in Mimzel7 the clock alone and no lives.
    void objectsAndLives_data() {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QStringList>("falling");
        QTest::addColumn<int>("lives");
        const QStringList all = {"I4", "I5", "I6"};
        QTest::newRow("Mimzel10") << "Mimzel10" << all << 3;
        QTest::newRow("Mimzel9") << "Mimzel9" << all << 3;
        QTest::newRow("Mimzel8") << "Mimzel8" << all << 3;
        QTest::newRow("Mimzel7: the clock alone") << "Mimzel7" << QStringList{"I4"} << 0;
    }
    void objectsAndLives() {
        QFETCH(QString, edition);
        QFETCH(QStringList, falling);
        QFETCH(int, lives);
        Fixture f{edition.toStdString()};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        std::vector<float> tops;
        for (tk::Image* object : {g.controls.I4, g.controls.I5, g.controls.I6})
            tops.push_back(object ? object->top() : 0);
        f.click("B_play");
        f.advance(10);
        QStringList fell;
        int i = 0;
        for (const char* name : {"I4", "I5", "I6"}) {
            const tk::Image* object = f.window().findImage(name);
            if (object && object->top() == tops[i] + 20)
                fell << name;
            ++i;
        }
        QCOMPARE(fell, falling);
        int icons = 0;
        for (const char* name : {"Image4", "Image5", "Image6"})
            icons += f.window().findImage(name) && testing::visible(f.window().image(name));
        QCOMPARE(icons, lives);
    }

    // Over a walking pet in one falling tick: a hit stops the main tick and the falling, shows
    // d2.bmp and gives the buttons back, leaving "P" and the game's countdown; every object still
    // falls in that tick, and a target over the pet is caught even after a hit.
    void hitsAndCatchInOneTick_data() {
        QTest::addColumn<bool>("clock");
        QTest::addColumn<bool>("padlock");
        QTest::addColumn<bool>("target");
        QTest::newRow("the clock hits") << true << false << false;
        QTest::newRow("the padlock hits") << false << true << false;
        QTest::newRow("both hit in one tick") << true << true << false;
        QTest::newRow("the clock hits, the target is caught after it") << true << false << true;
        QTest::newRow("the target alone is caught") << false << false << true;
    }
    void hitsAndCatchInOneTick() {
        QFETCH(bool, clock);
        QFETCH(bool, padlock);
        QFETCH(bool, target);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000); // walking since 4.2 s
        auto& g = f.game();
        QCOMPARE(state(f), QString("G"));
        f.click("B_play");
        const long long gameEnds = dueOf(f, g.controls.Timer4);
        if (clock)
            overPet(f, g.controls.I4);
        if (padlock)
            overPet(f, g.controls.I5);
        if (target)
            overPet(f, g.controls.I6);
        const Tops before = tops(f);
        const float petLeft = g.controls.Image1->left();
        f.advance(10);
        QCOMPARE(tops(f).i4, before.i4 + 20);
        QCOMPARE(tops(f).i5, before.i5 + 20);
        QCOMPARE(tops(f).i6, before.i6 + 20);
        const bool hit = clock || padlock;
        QCOMPARE(g.controls.Timer1->enabled(), !hit);
        QCOMPARE(g.controls.Timer3->enabled(), !hit);
        QCOMPARE(g.controls.Timer1->intervalMs(), target ? 50 : 200);
        QCOMPARE(f.host.beeps, target ? 1 : 0);
        QCOMPARE(enabledButtons(f), hit ? kAllEnabled : kAllDisabled);
        QCOMPARE(state(f), QString("P"));
        QVERIFY(g.controls.Timer4->enabled());
        QCOMPARE(dueOf(f, g.controls.Timer4), gameEnds);
        if (!hit)
            return;
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        // Knocked out: nothing moves until something starts the main tick again.
        const Tops stopped = tops(f);
        f.advance(3000);
        QCOMPARE(g.controls.Image1->left(), petLeft);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
        QCOMPARE(tops(f).i4, stopped.i4);
        QCOMPARE(tops(f).i5, stopped.i5);
        QCOMPARE(tops(f).i6, stopped.i6);
    }

    // A 480-twip target falling through a 480-twip pet that stays in place is over it on 47
    // ticks, and each sets 50 ms and beeps. A walking pet stays in place too: every catch tick
    // restarts the 50 ms countdown, so the pet takes its next step only once the target is through.
    void catchBeepsOnEveryOverlappingTick_data() {
        QTest::addColumn<bool>("timer1Running");
        QTest::newRow("pet stopped") << false;
        QTest::newRow("pet walking") << true;
    }
    void catchBeepsOnEveryOverlappingTick() {
        QFETCH(bool, timer1Running);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        if (!timer1Running)
            g.controls.Timer1->setEnabled(false);
        f.click("B_play");
        const tk::Image* pet = g.controls.Image1;
        const float petLeft = pet->left();
        g.controls.I6->setLeft(petLeft);
        g.controls.I6->setTop(pet->top() - 480); // its first fall brings it 20 twips over the pet
        f.advance(10);
        QCOMPARE(f.host.beeps, 1);
        QCOMPARE(g.controls.Timer1->intervalMs(), 50);
        f.advance(460);
        QCOMPARE(f.host.beeps, 47);
        QCOMPARE(pet->left(), petLeft);
        f.advance(10);
        QCOMPARE(g.controls.I6->top(), pet->top() + 480);
        QCOMPARE(f.host.beeps, 47);
        QCOMPARE(g.controls.Timer1->enabled(), timer1Running);
        f.advance(500);
        QCOMPARE(f.host.beeps, 47);
        QVERIFY(g.controls.Timer3->enabled());
        if (timer1Running) // 50 ms a step from 0.52 s: ten steps by 0.98 s
            QCOMPARE(std::abs(pet->left() - petLeft), 1000.0f);
        else
            QCOMPARE(pet->left(), petLeft);
    }

    // A lives icon hatches the pet again whatever is going on: "B", the main tick on at 1000 ms,
    // the objects back above the window, the icon gone; the falling, the game's countdown and
    // the buttons stay as they were.
    void livesIcon_data() {
        QTest::addColumn<Scene>("scene");
        for (Scene scene : {Scene::walking, Scene::playing, Scene::knockedOut})
            QTest::newRow(nameOf(scene)) << scene;
    }
    void livesIcon() {
        QFETCH(Scene, scene);
        Fixture f{"Mimzel10"};
        QVERIFY(bringTo(f, scene));
        auto& g = f.game();
        const bool timer3 = g.controls.Timer3->enabled();
        const bool timer4 = g.controls.Timer4->enabled();
        const long long timer4Due = dueOf(f, g.controls.Timer4);
        const QString buttons = enabledButtons(f);
        const float i4Left = g.controls.I4->left();
        const float i5Left = g.controls.I5->left();
        const float i6Left = g.controls.I6->left();
        f.click("Image4");
        QCOMPARE(g.state.Lives, 2);
        QVERIFY(!testing::visible(*g.controls.Image4));
        QVERIFY(testing::visible(*g.controls.Image5));
        QVERIFY(testing::visible(*g.controls.Image6));
        QCOMPARE(state(f), QString("B"));
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 1000);
        QCOMPARE(dueOf(f, g.controls.Timer1), f.nowMs() + 1000);
        verifyTopsReset(f);
        QCOMPARE(g.controls.I4->left(), i4Left);
        QCOMPARE(g.controls.I5->left(), i5Left);
        QCOMPARE(g.controls.I6->left(), i6Left);
        QCOMPARE(g.controls.Timer3->enabled(), timer3);
        QCOMPARE(g.controls.Timer4->enabled(), timer4);
        QCOMPARE(dueOf(f, g.controls.Timer4), timer4Due);
        QCOMPARE(enabledButtons(f), buttons);
        f.advance(1000); // hatching ended with Frame 0, so it begins at the first crack
        QCOMPARE(f.petPicture(), std::string("b1.bmp"));
    }

    // Each icon serves once; after three uses Lives stays 0 and nothing hatches the pet again.
    void livesUsedUp() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        const char* icons[] = {"Image4", "Image5", "Image6"};
        for (int used = 1; used <= 3; ++used) {
            f.click("B_Go");
            f.click(icons[used - 1]);
            QCOMPARE(g.state.Lives, 3 - used);
            QCOMPARE(state(f), QString("B"));
            QVERIFY(!testing::visible(f.window().image(icons[used - 1])));
            // The icon just used is hidden and takes no more clicks.
            f.click("B_Go");
            f.click(icons[used - 1]);
            QCOMPARE(g.state.Lives, 3 - used);
            QCOMPARE(state(f), QString("G"));
        }
        QVERIFY(!testing::visible(*g.controls.Image4) && !testing::visible(*g.controls.Image5) &&
                !testing::visible(*g.controls.Image6));
        g.controls.Timer1->setEnabled(false);
        g.controls.I4->setTop(100);
        g.Lives_Click(*g.controls.Image5); // even a click that reached it
        QCOMPARE(g.state.Lives, 0);
        QCOMPARE(state(f), QString("G"));
        QVERIFY(!g.controls.Timer1->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(g.controls.I4->top(), 100.0f);
    }

    // With Lives at 0 a click on an icon still shown does nothing, not even hide it.
    void visibleIconWithNoLivesLeft() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        g.state.Lives = 0;
        f.click("Image6");
        QVERIFY(testing::visible(*g.controls.Image6));
        QCOMPARE(state(f), QString("G"));
        QCOMPARE(g.state.Lives, 0);
    }

    // The game ends 20 s after the Play click that started its countdown, with "Ходить"'s action,
    // also when a hit gave the buttons back and "Играть" was pressed again on the way.
    void gameEndsTwentySecondsAfterFirstPlay_data() {
        QTest::addColumn<bool>("replayAfterHit");
        QTest::newRow("one Play click") << false;
        QTest::newRow("Play again after a hit 5 s in") << true;
    }
    void gameEndsTwentySecondsAfterFirstPlay() {
        QFETCH(bool, replayAfterHit);
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_play");
        const long long played = f.nowMs();
        if (replayAfterHit) {
            overPet(f, g.controls.I4);
            f.advance(5000);
            QCOMPARE(enabledButtons(f), kAllEnabled);
            f.click("B_play");
            QCOMPARE(dueOf(f, g.controls.Timer4), played + 20000);
        }
        f.advance(played + 19999 - f.nowMs());
        QCOMPARE(state(f), QString("P"));
        QVERIFY(g.controls.Timer4->enabled());
        f.advance(1);
        QCOMPARE(state(f), QString("G"));
        QVERIFY(!g.controls.Timer4->enabled());
        QVERIFY(!g.controls.Timer3->enabled());
        QVERIFY(g.controls.Timer1->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(enabledButtons(f), kAllEnabled);
        verifyTopsReset(f);
        QCOMPARE(f.picture("Im_sun"), std::string("sun.ico"));
        f.advance(30000);
        QCOMPARE(state(f), QString("G")); // no second end
    }

    // The end of the game enables the buttons and stops its clock before "Ходить"'s action reads
    // the sun: with the sun's picture missing, the program ends behind its message with the
    // buttons enabled and Timer4 off, the pictures still where they fell.
    void gameEndEnablesTheButtonsBeforeTheWalk() {
        testing::AssetCopy assets;
        Fixture f{"Mimzel10", assets.programFolder("Mimzel10")};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_play");
        g.controls.Timer3->setEnabled(false); // nothing falls onto the pet
        const float clockTop = g.controls.I4->top();
        f.advance(20000 - 1);
        assets.remove("sun.ico");
        f.advance(1);
        QVERIFY(f.run.ended());
        QCOMPARE(f.host.messages.size(), std::size_t(1));
        QVERIFY2(QString::fromStdString(f.host.messages.front()).contains("sun.ico"), f.host.messages.front().c_str());
        QCOMPARE(enabledButtons(f), kAllEnabled);
        QVERIFY(!g.controls.Timer4->enabled());
        QCOMPARE(state(f), QString("P")); // the walk's own steps never ran
        QCOMPARE(g.controls.I4->top(), clockTop);
    }

    void exitDisabledDuringGame() {
        Fixture f{"Mimzel10"};
        f.start();
        f.click("B_play");
        f.click("Command1");
        QVERIFY(!f.run.ended());
        QVERIFY(f.window().visible());
        f.advance(200);
        QCOMPARE(f.game().controls.Image1->left(), 3740.0f); // the game goes on
    }

    // In a game every button is disabled, so no control holds the focus and the arrows reach the
    // pet; before a game the focused button takes them.
    void arrowKeys_data() {
        QTest::addColumn<bool>("inGame");
        QTest::addColumn<int>("stepBefore");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stepAfter");
        QTest::newRow("no game: the focused button takes Right") << false << -100 << int(Qt::Key_Right) << -100;
        QTest::newRow("game: Right turns the pet right") << true << -100 << int(Qt::Key_Right) << 100;
        QTest::newRow("game: Left turns the pet left") << true << 100 << int(Qt::Key_Left) << -100;
        QTest::newRow("game: Up does nothing") << true << -100 << int(Qt::Key_Up) << -100;
    }
    void arrowKeys() {
        QFETCH(bool, inGame);
        QFETCH(int, stepBefore);
        QFETCH(int, key);
        QFETCH(int, stepAfter);
        Fixture f{"Mimzel10"};
        f.start();
        auto& g = f.game();
        f.click(inGame ? "B_play" : "B_Go");
        g.state.Step = stepBefore;
        f.press(key);
        QCOMPARE(g.state.Step, stepAfter);
        f.advance(200); // the pet at 3840 is clear of both trees
        QCOMPARE(g.controls.Image1->left(), static_cast<float>(3840 + stepAfter));
    }

    // "Играть" after a hit, with nothing between, starts the falling from where it stopped while
    // the main tick stays off; the object still over the pet hits again at once.
    void playAfterHitFallsOnWithPetStopped() {
        Fixture f{"Mimzel10"};
        f.start();
        f.advance(5000);
        auto& g = f.game();
        f.click("B_play");
        overPet(f, g.controls.I4);
        f.advance(10);
        QVERIFY(!g.controls.Timer1->enabled());
        f.advance(1000);
        const Tops stopped = tops(f);
        const float petLeft = g.controls.Image1->left();
        f.click("B_play");
        QVERIFY(g.controls.Timer3->enabled());
        QVERIFY(!g.controls.Timer1->enabled());
        QCOMPARE(g.controls.Timer1->intervalMs(), 200);
        QCOMPARE(enabledButtons(f), kAllDisabled);
        f.advance(10);
        QCOMPARE(tops(f).i4, stopped.i4 + 20);
        QCOMPARE(tops(f).i5, stopped.i5 + 20);
        QCOMPARE(tops(f).i6, stopped.i6 + 20);
        QVERIFY(!g.controls.Timer3->enabled());
        QCOMPARE(enabledButtons(f), kAllEnabled);
        f.advance(2000);
        QCOMPARE(g.controls.Image1->left(), petLeft);
        QCOMPARE(f.petPicture(), std::string("d2.bmp"));
    }
};

QTEST_MAIN(FallingGameTest)
#include "FallingGameTest.moc"
