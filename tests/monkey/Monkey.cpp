// A monkey at the controls: every edition on the virtual clock with its real widgets, driven by
// random events from a fixed seed (clicks on every control of every window, hidden and disabled
// ones included, the food window's close box, keys, time from 1 ms to 30 s), with the game's
// invariants checked after every event. A failure names the seed and the event; the same seed
// plays the same game again:
//
//   MIMZEL_MONKEY_SEED=<seed> MIMZEL_MONKEY_EVENTS=<n> monkey play:<Edition>
//
// MIMZEL_MONKEY_EVENTS sets the events per edition (100000 unless told).
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/Form1.h"
#include "support/Checks.h"
#include "support/Fixture.h"
#include "support/Mimzel1.h"
#include "support/Widgets.h"
#include "toolkit/Window.h"

namespace {

long long envNumber(const char* name, long long fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoll(value, nullptr, 10) : fallback;
}

// The pictures a monkey may take away from the asset folder, to see the end of a program that
// fails: one that every edition shows soon after hatching.
const char* const kBreakable[] = {"L1.bmp", "R1.bmp", "b2.bmp", "ss1.bmp", "d1.bmp"};

class Monkey {
public:
    // An edition's state codes and vitals are its Rules'; it has lives where its layout has their
    // icons, and no state machine where the program has no game main window (Mimzel1).
    Monkey(std::string edition, std::uint64_t seed) : edition_(std::move(edition)), seed_(seed), random_(seed) {}

    // Plays the given number of events; an empty string when every invariant held, else what broke.
    std::string play(long long events) {
        restart();
        for (event_ = 1; event_ <= events; ++event_) {
            if (game_)
                seen_.states +=
                    std::string(seen_.states).find(game_->state.State) == std::string::npos ? game_->state.State : "";
            if (!step())
                return report();
        }
        seen_.gameMs += fixture_->nowMs();
        return {};
    }

    // What the play came to, for the log.
    struct Seen {
        std::string states;
        long long gameMs = 0;
        int exits = 0;
        int failures = 0;
        long long mainTicksWatched = 0; // main ticks run through the monkey's watch
    };
    const Seen& seen() const { return seen_; }
    bool playsAGame() const { return game_ != nullptr; }

private:
    // ---- the program under play ----
    void restart() {
        if (fixture_) {
            seen_.gameMs += fixture_->nowMs();
            ++(fixture_->run.exitStatus() != 0 ? seen_.failures : seen_.exits);
        }
        game_.reset();
        fixture_.reset();
        // One copy of the asset folder for the whole play; what a run took away comes back.
        if (!assets_)
            assets_ = std::make_unique<testing::AssetCopy>();
        for (const std::string& file : brokenFiles_)
            assets_->write(file, testing::readDist(file.c_str()));
        brokenFiles_.clear();
        fixture_ = std::make_unique<testing::Fixture>(edition_, assets_->programFolder(edition_));
        game_ = testing::Game::of(*fixture_->program);
        // The main window lives as long as the program: its controls are looked up once. Every
        // timer's handler is watched for running after the end; the main ticks between two
        // vitals ticks are counted, and every vitals tick's end is looked at.
        const tk::Window& window = mainWindow();
        timers_.clear();
        buttons_.clear();
        mainClickable_ = clickable(window, false);
        for (const tk::ControlRow& row : window.layout().controls) {
            if (row.kind == tk::Kind::Button)
                buttons_.push_back(&window.button(row.name));
            if (row.kind != tk::Kind::Timer)
                continue;
            tk::Timer& timer = window.timer(row.name);
            timers_.push_back({row.name, &timer});
            const bool main = game_ && &timer == game_->controls.Timer1;
            const bool vitals = game_ && &timer == game_->controls.Timer5;
            timer.onTimer = [this, main, vitals, inner = timer.onTimer] {
                if (fixture_->run.ended())
                    ranAfterEnd_ = true;
                if (main) {
                    ++mainTicksSinceVitals_;
                    ++seen_.mainTicksWatched;
                }
                inner();
                if (vitals && !fixture_->run.ended())
                    checkVitalsTickEnd();
            };
        }
        fixture_->start();
        lives_ = game_ && game_->controls.Image4;
        lastLives_ = game_ ? game_->state.Lives : 0;
        vigorAtVitals_ = game_ ? game_->state.Vigor : 0;
        mainTicksSinceVitals_ = 0;
        endedFor_ = 0;
        broken_.clear();
    }

    const tk::Window& mainWindow() const { return fixture_->mainWindow(); }

    // ---- one random event ----
    bool step() {
        if (fixture_->run.ended()) {
            // A program that ended stays ended for a while of events; then a new run begins.
            if (++endedFor_ > 50) {
                restart();
                what_ = "start again";
                return check();
            }
        }
        const int roll = uniform(0, 999);
        if (roll < 300)
            advanceTime();
        else if (roll < 700)
            clickMainControl();
        else if (roll < 800)
            clickFoodControl();
        else if (roll < 950)
            pressKey();
        else if (roll < 970)
            closeFoodWindow();
        else if (roll < 971)
            endByFrameOrExit();
        else if (roll < 972)
            breakPicture();
        else
            advanceTime();
        return check();
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void advanceTime() {
        // Mostly short steps, now and then a long wait: from 1 ms to 30 s.
        long long ms = 0;
        if (uniform(0, 99) < 97)
            ms = static_cast<long long>(std::exp(std::uniform_real_distribution<double>(0, std::log(1000.0))(random_)));
        else
            ms = uniform(1000, 30000);
        what_ = "advance " + std::to_string(ms) + " ms";
        fixture_->advance(ms);
        // Now and then the event loop's turn: posted moves and paints are delivered, and drawn,
        // and do not pile up.
        sinceEventLoopMs_ += ms;
        if (sinceEventLoopMs_ >= 10000) {
            sinceEventLoopMs_ = 0;
            QCoreApplication::processEvents();
        }
    }

    // A click where a control is, as the screen would deliver it: to whatever is on top there,
    // or to a disabled button, which swallows it.
    void clickAt(const tk::Window& window, const std::string& control) {
        what_ = "click " + control;
        if (!window.loaded())
            return;
        QWidget* widget = nullptr;
        if (tk::Button* button = window.findButton(control))
            widget = testing::widgetOf(*button);
        else if (tk::Image* image = window.findImage(control))
            widget = testing::widgetOf(*image);
        QWidget* top = testing::widgetOf(window);
        if (!widget || !top || !top->isVisible())
            return;
        const QPoint at = widget->mapTo(top, widget->rect().center());
        QWidget* target = top->childAt(at);
        if (!target)
            target = top;
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(top, at));
    }

    std::vector<std::string> clickable(const tk::Window& window, bool withExit) const {
        std::vector<std::string> names;
        for (const tk::ControlRow& row : window.layout().controls)
            if ((row.kind == tk::Kind::Button || row.kind == tk::Kind::Image) && (withExit || row.name != "Command1"))
                names.push_back(row.name);
        return names;
    }

    void clickMainControl() {
        // "Выход" ends the run, so it has its own, rare event.
        const std::vector<std::string>& names = mainClickable_;
        if (names.empty())
            return advanceTime();
        clickAt(mainWindow(), names[static_cast<std::size_t>(uniform(0, static_cast<int>(names.size()) - 1))]);
    }

    void clickFoodControl() {
        game::Form2* food = game_ ? game_->foodWindow() : nullptr;
        if (!food || fixture_->run.ended())
            return clickMainControl();
        const std::vector<std::string> names = clickable(food->window(), true);
        if (names.empty())
            return clickMainControl();
        clickAt(food->window(), names[static_cast<std::size_t>(uniform(0, static_cast<int>(names.size()) - 1))]);
    }

    void closeFoodWindow() {
        game::Form2* food = game_ ? game_->foodWindow() : nullptr;
        what_ = "close the food window";
        if (food && food->window().visible() && !fixture_->run.ended())
            testing::widgetOf(food->window())->close();
    }

    void endByFrameOrExit() {
        if (fixture_->run.ended())
            return;
        if (uniform(0, 1) == 0) {
            clickAt(mainWindow(), "Command1");
            what_ = "click Command1";
        } else {
            what_ = "close the main window";
            testing::widgetOf(mainWindow())->close();
        }
    }

    void pressKey() {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Tab,  Qt::Key_Space,
                                       Qt::Key_Return, Qt::Key_Escape, Qt::Key_A,    Qt::Key_F1};
        const Qt::Key key = keys[uniform(0, static_cast<int>(std::size(keys)) - 1)];
        what_ = "key " + std::to_string(static_cast<int>(key));
        QWidget* top = testing::widgetOf(mainWindow());
        if (fixture_->run.ended() || !top || !top->isVisible())
            return;
        QWidget* focus = top->focusWidget();
        QTest::keyClick(focus && focus->isEnabled() ? focus : top, key);
    }

    void breakPicture() {
        const char* file = kBreakable[uniform(0, static_cast<int>(std::size(kBreakable)) - 1)];
        what_ = std::string("remove ") + file;
        assets_->remove(file);
        broken_.push_back(assets_->path(file));
        brokenFiles_.push_back(file);
    }

    // ---- the invariants ----
    bool fail(const std::string& why) {
        why_ = why;
        return false;
    }

    void checkVitalsTickEnd() {
        if (game_->rules().vitals && (game_->state.Vigor < 0 || game_->state.Vigor > 100))
            vitalsBroken_ = "Vigor " + std::to_string(game_->state.Vigor) + " at the end of a vitals tick";
        vigorAtVitals_ = game_->state.Vigor;
        mainTicksSinceVitals_ = 0;
    }

    bool check() {
        tk::TestHost& host = fixture_->host;
        if (ranAfterEnd_)
            return fail("a handler ran after the end of the program");
        if (fixture_->run.ended())
            return checkEnded();
        // Every timer's countdown runs exactly while the timer says it is enabled.
        for (const auto& [name, timer] : timers_)
            if ((host.clock().dueMs(*timer) >= 0) != timer->enabled())
                return fail(name + (timer->enabled() ? " is enabled but never fires" : " fires while disabled"));
        if (!game_)
            return checkMimzel1();
        const testing::Game& g = *game_;
        const std::string& states = g.rules().states;
        if (g.state.State.size() != 1 || states.find(g.state.State[0]) == std::string::npos)
            return fail("State \"" + g.state.State + "\" is none of " + states);
        if (!vitalsBroken_.empty())
            return fail(vitalsBroken_);
        if (g.rules().vitals) {
            if (g.state.Satiety < 0)
                return fail("Satiety " + std::to_string(g.state.Satiety));
            // Only sleep ticks raise vigour between two vitals ticks, 5 a tick.
            const long long most = vigorAtVitals_ + 5LL * mainTicksSinceVitals_;
            if (g.state.Vigor < 0 || g.state.Vigor > most)
                return fail("Vigor " + std::to_string(g.state.Vigor) + " (at most " + std::to_string(most) + ")");
            if (!g.controls.Timer5->enabled())
                return fail("the vitals clock stopped");
        }
        if (g.state.Lives < 0 || g.state.Lives > 3)
            return fail("Lives " + std::to_string(g.state.Lives));
        if (g.state.Lives > lastLives_)
            return fail("Lives rose from " + std::to_string(lastLives_) + " to " + std::to_string(g.state.Lives));
        lastLives_ = g.state.Lives;
        if (!lives_ && g.state.Lives != 3)
            return fail("Lives changed in an edition without lives");
        // The buttons are enabled or disabled together.
        int enabled = 0;
        const int buttons = static_cast<int>(buttons_.size());
        for (const tk::Button* button : buttons_)
            enabled += testing::enabled(*button) ? 1 : 0;
        if (enabled != 0 && enabled != buttons)
            return fail(std::to_string(enabled) + " of " + std::to_string(buttons) + " buttons enabled");
        // With every button disabled, only a game under way can give them back: its falling
        // objects or its time limit must still run.
        if (buttons > 0 && enabled == 0) {
            const bool falling = g.controls.Timer3 && g.controls.Timer3->enabled();
            const bool limit = g.controls.Timer4 && g.controls.Timer4->enabled();
            if (!falling && !limit)
                return fail("every button is disabled and nothing will enable them");
        }
        return true;
    }

    bool checkMimzel1() {
        const int ticks = testing::Mimzel1::ticks(*fixture_->program);
        if (ticks < 0 || ticks > 4)
            return fail("Mimzel1 counted " + std::to_string(ticks) + " ticks");
        return true;
    }

    // After the end: nothing runs, no timer counts down, no window shows; a failure named the
    // picture that was taken away.
    bool checkEnded() {
        tk::TestHost& host = fixture_->host;
        const tk::Window& window = mainWindow();
        for (const auto& [name, timer] : timers_)
            if (host.clock().dueMs(*timer) >= 0)
                return fail(name + " still counts down after the end");
        if (window.visible())
            return fail("the main window is still shown after the end");
        if (fixture_->run.exitStatus() != 0) {
            if (host.messages.size() != 1)
                return fail(std::to_string(host.messages.size()) + " failure messages");
            bool named = false;
            for (const std::string& path : broken_)
                named = named || host.messages.front().find(path) != std::string::npos;
            if (!named)
                return fail("the failure names no picture taken away: " + host.messages.front());
        }
        return true;
    }

    std::string report() const {
        std::ostringstream out;
        out << edition_ << ": seed " << seed_ << ", event " << event_ << " (" << what_ << "), at " << fixture_->nowMs()
            << " ms: " << why_;
        if (game_)
            out << "; State \"" << game_->state.State << "\", Vigor " << game_->state.Vigor << ", Satiety "
                << game_->state.Satiety << ", Lives " << game_->state.Lives;
        out << "\nreplay: MIMZEL_MONKEY_SEED=" << seed_ << " MIMZEL_MONKEY_EVENTS=" << event_
            << " monkey play:" << edition_;
        return out.str();
    }

    std::string edition_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::unique_ptr<testing::AssetCopy> assets_;
    std::unique_ptr<testing::Fixture> fixture_;
    std::unique_ptr<testing::Game> game_; // none for Mimzel1
    long long event_ = 0;
    std::string what_, why_, vitalsBroken_;
    std::vector<std::pair<std::string, const tk::Timer*>> timers_;
    std::vector<const tk::Button*> buttons_;
    std::vector<std::string> mainClickable_;
    std::vector<std::string> broken_;      // full paths taken away in this run
    std::vector<std::string> brokenFiles_; // their file names, to put back
    bool lives_ = false;
    int lastLives_ = 0;
    int vigorAtVitals_ = 0;
    long long mainTicksSinceVitals_ = 0;
    int endedFor_ = 0;
    long long sinceEventLoopMs_ = 0;
    bool ranAfterEnd_ = false;
    Seen seen_;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void play_data() {
        QTest::addColumn<QString>("edition");
        for (const std::string& edition : testing::editionNames())
            QTest::newRow(edition.c_str()) << QString::fromStdString(edition);
    }
    void play() {
        QFETCH(QString, edition);
        const auto seed = static_cast<std::uint64_t>(envNumber("MIMZEL_MONKEY_SEED", 20261222));
        const long long events = envNumber("MIMZEL_MONKEY_EVENTS", 100000);
        Monkey monkey(edition.toStdString(), seed);
        const std::string broken = monkey.play(events);
        QVERIFY2(broken.empty(), broken.c_str());
        const auto& seen = monkey.seen();
        // A watch that never ran checked nothing: the program must keep the handlers it was given.
        if (monkey.playsAGame())
            QVERIFY2(seen.mainTicksWatched > 0, "no main tick ran through the monkey's watch");
        qInfo("%lld events, %.1f h of game time, %d exits, %d failures, states seen %s", events,
              static_cast<double>(seen.gameMs) / 3.6e6, seen.exits, seen.failures, seen.states.c_str());
    }
};

QTEST_MAIN(MonkeyTest)
#include "Monkey.moc"
