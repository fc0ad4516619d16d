// A day of game time for every edition on the virtual clock: the pet walks, sleeps, eats, plays
// (and meets the robot and takes its medicine, where the edition has them) in a loop for 24
// hours. No counter leaves its range, the program never ends by itself, and the process holds no
// more memory after hour 24 than after hour 1.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/Form1.h"
#include "support/Fixture.h"
#include "support/Mimzel1.h"
#include "support/Widgets.h"
#include "toolkit/EditionWindows.h"
#include "toolkit/Window.h"

namespace {

constexpr long long kHourMs = 3600LL * 1000;
constexpr long long kMiB = 1024 * 1024;

// What the process holds in memory now: its resident set.
long long residentBytes() {
    long long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// One round of the day: a button, then the time the pet is given with it.
struct Round {
    const char* button;
    long long forMs;
};

// clang-format off
const Round kRounds[] = {
    {"B_Go", 60000},   {"B_Sleep", 60000}, {"B_food", 12000}, {"B_Go", 5000},
    {"B_play", 25000}, {"B_Go", 20000},    {"B_robot", 15000}, {"B_med", 6000},
};
// clang-format on

} // namespace

class DayTest : public QObject {
    Q_OBJECT

    // Clicks a control of a window where the screen would, if the window shows.
    static void click(const tk::Window& window, const char* control) {
        QWidget* widget = nullptr;
        if (tk::Button* button = window.findButton(control))
            widget = testing::widgetOf(*button);
        else if (tk::Image* image = window.findImage(control))
            widget = testing::widgetOf(*image);
        if (widget && window.visible())
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // The counters of the pet against their widths and ranges; empty while all hold.
    static std::string outOfRange(const testing::Game& g, const game::Rules& rules) {
        if (g.state.PleaFrame < 0 || g.state.PleaFrame > 20)
            return "PleaFrame " + std::to_string(g.state.PleaFrame);
        if (rules.vitals && (g.state.Vigor < 0 || g.state.Vigor > 200))
            return "Vigor " + std::to_string(g.state.Vigor);
        if (g.state.Satiety < 0)
            return "Satiety " + std::to_string(g.state.Satiety);
        if (g.state.Lives < 0 || g.state.Lives > 3)
            return "Lives " + std::to_string(g.state.Lives);
        for (const int counter :
             {g.state.Frame, g.state.WalkFrame, g.state.MedFrame, g.state.FriendsFrame, g.state.RobotFrame})
            if (counter < 0)
                return "a frame counter at " + std::to_string(counter);
        if (std::abs(g.state.RobotStep) > std::numeric_limits<std::int16_t>::max())
            return "RobotStep " + std::to_string(g.state.RobotStep);
        return {};
    }

private slots:
    void play_data() { testing::everyEdition(); }
    void play() {
        QFETCH(QString, edition);
        testing::Fixture f(edition.toStdString());
        f.start();
        testing::Game* g = edition == "Mimzel1" ? nullptr : &f.game();
        long long afterHour1 = 0;
        std::size_t round = 0;
        long long roundEndsMs = 0;
        while (f.nowMs() < 24 * kHourMs) {
            if (g && f.nowMs() >= roundEndsMs) {
                // A player's day: the rounds in turn, but food for a hungry pet and sleep for a
                // tired one first, where the edition keeps count.
                Round r = kRounds[round % std::size(kRounds)];
                if (g->rules().vitals && g->state.Satiety < 60)
                    r = {"B_food", 12000};
                else if (g->rules().vitals && g->state.Vigor < 40 && g->state.State != "S")
                    r = {"B_Sleep", 30000};
                else
                    ++round;
                click(g->window(), r.button);
                // The food window's first food, where a menu opened.
                if (game::Form2* food = g->foodWindow(); food && food->window().visible())
                    click(food->window(), "Image1");
                roundEndsMs = f.nowMs() + r.forMs;
            }
            f.advance(1000);
            // What the program's event loop does between two ticks: the window system's posted
            // events (moves, paints) are delivered, and do not pile up.
            QCoreApplication::processEvents();
            QVERIFY2(!f.run.ended(), f.host.messages.empty() ? "the program ended" : f.host.messages.front().c_str());
            if (g) {
                const std::string broken = outOfRange(*g, g->rules());
                QVERIFY2(broken.empty(), (broken + " at " + std::to_string(f.nowMs()) + " ms").c_str());
            } else {
                QVERIFY(testing::Mimzel1::ticks(*f.program) <= 4);
            }
            if (f.nowMs() == kHourMs)
                afterHour1 = residentBytes();
        }
        const long long afterHour24 = residentBytes();
        qInfo("memory after hour 1: %.2f MiB, after hour 24: %.2f MiB (%+lld KiB)",
              static_cast<double>(afterHour1) / kMiB, static_cast<double>(afterHour24) / kMiB,
              (afterHour24 - afterHour1) / 1024);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer keeps freed memory in quarantine: the figure says nothing here.
#else
        QVERIFY2(afterHour24 - afterHour1 <= kMiB, "the process grew by more than 1 MiB in 23 hours");
#endif
    }
};

QTEST_MAIN(DayTest)
#include "Day.moc"
