// The rhythm and cost of a 20-second falling-objects game of Mimzel10 on Qt's timers, beside a
// bare Qt window with the same controls and timers. Each runs in a child process of its own so
// that its CPU time and peak memory are its own.
//
//   RhythmBench          runs both children side by side, five rounds (--rounds=N), and prints
//                        the median figures, their ratios and the targets; --in-turn runs the
//                        two one after the other
//   RhythmBench game     one game run, printing its figures as "key value" lines
//   RhythmBench bare     one bare-window run, likewise
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ChildSide.h"
#include "frontend/QtHost.h"
#include "game/Form1.h"
#include "game/FullWindow.h"
#include "support/Widgets.h"
#include "toolkit/Twips.h"
#include "toolkit/Window.h"

namespace {

using bench::ms;
using bench::percentile;
using bench::SteadyClock;
using bench::Ticks;
using bench::TimePoint;

constexpr int kSettleMs = 500;     // the window is shown and painted before the Play click
constexpr int kGameMs = 20000;     // Timer4
constexpr int kWatchdogMs = 30000; // a run that never ends is a broken run

// Lanes that the pet never walks into: it stays between 1440 and 5880 twips, so a 480-twip
// picture left of 960 or right of 5880 cannot touch it. The clock and the padlock fall over the
// left fir tree, the target over the lives panel; all three stay on screen and are drawn.
struct Lane {
    const char* image;
    float left;
};
constexpr Lane kLanes[] = {{"I4", 200}, {"I5", 800}, {"I6", 6600}};

double cpuSeconds(const rusage& ru) {
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

double selfCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return cpuSeconds(ru);
}

// What a child prints for the parent: the rhythm of the falling and main ticks, the end of the
// game, and the CPU time of the 20 seconds alone.
struct Run {
    Ticks falling, main;
    TimePoint t0, end;
    double cpuAtT0 = 0, cpuAtEnd = 0;
    int hits = 0;
    bool ended = false;

    void begin() {
        cpuAtT0 = selfCpuSeconds();
        t0 = SteadyClock::now();
    }
    void finish() {
        end = SteadyClock::now();
        cpuAtEnd = selfCpuSeconds();
        ended = true;
    }

    int print() const {
        if (!ended) {
            std::fprintf(stderr, "RhythmBench: the game did not end within %d ms\n", kWatchdogMs);
            return 1;
        }
        const std::vector<double> f = falling.intervals(t0);
        const std::vector<double> m = main.intervals(t0);
        const double lengthMs = ms(t0, end);
        std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
        std::printf("falling_median_ms %.4f\n", percentile(f, 0.5));
        std::printf("falling_p99_ms %.4f\n", percentile(f, 0.99));
        std::printf("falling_max_ms %.4f\n", f.empty() ? NAN : *std::max_element(f.begin(), f.end()));
        std::printf("falling_per_s %.3f\n", static_cast<double>(falling.countFrom(t0)) * 1000.0 / lengthMs);
        std::printf("main_median_ms %.4f\n", percentile(m, 0.5));
        std::printf("main_p99_ms %.4f\n", percentile(m, 0.99));
        std::printf("end_ms %.3f\n", lengthMs);
        std::printf("game_cpu_s %.4f\n", cpuAtEnd - cpuAtT0);
        std::printf("hits %d\n", hits);
        std::fflush(stdout);
        return 0;
    }
};

using bench::BenchHost;
using bench::stampTicks;

void watchdog(QApplication& app) { bench::watchdog(app, kWatchdogMs); }

// ---- The game ----

int runGame(int argc, char** argv) {
    tk::QtHost::prepareQt(); // as the program does
    QApplication app(argc, argv);
    BenchHost host;
    tk::Run gameRun{host};
    std::unique_ptr<tk::Program> program;
    const std::unique_ptr<testing::Game> form = bench::makeMimzel10(gameRun, program);
    if (!form)
        return 1;

    Run run;
    std::vector<std::pair<tk::Image*, float>> lanes;
    for (const Lane& lane : kLanes)
        lanes.emplace_back(&form->window().image(lane.image), lane.left);
    const auto keepToLanes = [&lanes] {
        // Only a picture that has just wrapped to a random left is moved, back to its lane.
        for (const auto& [image, left] : lanes)
            if (image->left() != left)
                image->setLeft(left);
    };
    stampTicks(*form->controls.Timer3, run.falling, keepToLanes, [&] {
        if (!form->controls.Timer3->enabled() && !run.ended)
            ++run.hits;
    });
    stampTicks(*form->controls.Timer1, run.main);
    form->controls.Timer4->onTimer = [&app, &run, original = form->controls.Timer4->onTimer] {
        run.finish();
        original();
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    };

    gameRun.handle([&] { program->start(); });
    QTimer::singleShot(kSettleMs, &app, [&] {
        gameRun.handle(keepToLanes);
        run.begin();
        gameRun.handle([&] { form->B_play_Click(); });
    });
    watchdog(app);
    const int status = app.exec();
    if (gameRun.ended() && gameRun.exitStatus() != 0)
        return 1;
    return status == 0 ? run.print() : 1;
}

// ---- The bare window ----

// The same falling pictures, moved with bare Qt calls by 20 twips a tick and wrapped the same way.
struct BareFalling {
    QWidget* widget;
    float left, top, height;

    void fall(float windowHeight) {
        top += 20;
        if (top > windowHeight)
            top = -height;
        widget->move(static_cast<int>(std::lround(left / tk::kTwipsPerPixel)),
                     static_cast<int>(std::lround(top / tk::kTwipsPerPixel)));
    }
};

int runBare(int argc, char** argv) {
    QApplication app(argc, argv);
    BenchHost host;
    tk::Run gameRun{host};
    // The game's own layout without its timers: the same widgets, built by the same code.
    tk::WindowLayout layout = game::fullWindow();
    std::erase_if(layout.controls, [](const tk::ControlRow& c) { return c.kind == tk::Kind::Timer; });
    tk::Window window(gameRun, layout);

    std::vector<BareFalling> falling;
    for (const Lane& lane : kLanes) {
        tk::Image& image = window.image(lane.image);
        falling.push_back({testing::widgetOf(image), lane.left, image.top(), image.height()});
    }

    Run run;
    QTimer timer1, timer2, timer3, timer4, timer5;
    const std::pair<QTimer*, int> timers[] = {
        {&timer1, 200}, {&timer2, 150}, {&timer3, 10}, {&timer4, kGameMs}, {&timer5, 1000}};
    for (const auto& [timer, intervalMs] : timers) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(intervalMs);
    }
    const float windowHeight =
        static_cast<float>(testing::widgetOf(window)->frameGeometry().height()) * tk::kTwipsPerPixel;
    QObject::connect(&timer1, &QTimer::timeout, [&] { run.main.stamp(); });
    QObject::connect(&timer3, &QTimer::timeout, [&] {
        run.falling.stamp();
        for (BareFalling& p : falling)
            p.fall(windowHeight);
    });
    QObject::connect(&timer4, &QTimer::timeout, [&] {
        run.finish();
        timer3.stop();
        timer4.stop();
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    QObject::connect(&timer5, &QTimer::timeout, [] {});

    window.show();
    timer1.start();
    timer5.start(); // timer2 stays off, as the robot does
    QTimer::singleShot(kSettleMs, &app, [&] {
        for (BareFalling& p : falling)
            p.widget->move(static_cast<int>(std::lround(p.left / tk::kTwipsPerPixel)),
                           static_cast<int>(std::lround(p.top / tk::kTwipsPerPixel)));
        // The controls the pictures fall across look as they do in a game, since each look
        // draws at its own cost: the buttons grey, the sliders near full.
        for (const tk::ControlRow& c : layout.controls) {
            if (c.kind == tk::Kind::Button)
                testing::widgetOf(window.button(c.name))->setEnabled(false);
            if (c.kind == tk::Kind::Slider)
                window.findSlider(c.name)->setValue(90);
        }
        run.begin();
        timer1.start(); // restarted, as the Play click restarts the main tick
        timer3.start();
        timer4.start();
    });
    watchdog(app);
    const int status = app.exec();
    return status == 0 ? run.print() : 1;
}

// ---- The parent ----

struct ChildResult : bench::Figures {
    std::string platform;
    bool ok = false;
};

ChildResult finishChild(const bench::Child& child) {
    ChildResult result;
    if (child.pid < 0)
        return result;
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(child.out, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(child.out);
    int status = 0;
    rusage ru{};
    if (wait4(child.pid, &status, 0, &ru) != child.pid)
        return result;
    std::istringstream lines(text);
    for (std::string key, value; lines >> key >> value;) {
        if (key == "platform")
            result.platform = value;
        else
            result.values[key] = std::atof(value.c_str());
    }
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && !result.values.empty();
    result.values["cpu_s"] = cpuSeconds(ru);
    result.values["max_rss_mib"] = static_cast<double>(ru.ru_maxrss) / 1024.0; // kilobytes on Linux
    return result;
}

// Side by side by default: a busy machine then weighs on both runs alike, which matters more to
// the CPU ratio than the second core each takes. Each figure is the median over the rounds.
int runRounds(int rounds, bool inTurn) {
    std::vector<std::pair<ChildResult, ChildResult>> results;
    for (int round = 0; round < rounds; ++round) {
        ChildResult game, bare;
        if (inTurn) {
            game = finishChild(bench::startChild("game"));
            bare = finishChild(bench::startChild("bare"));
        } else {
            const bench::Child g = bench::startChild("game");
            const bench::Child b = bench::startChild("bare");
            game = finishChild(g);
            bare = finishChild(b);
        }
        if (!game.ok || !bare.ok) {
            std::fprintf(stderr, "RhythmBench: the %s run failed\n", !game.ok ? "game" : "bare");
            return 1;
        }
        std::printf("round %d: CPU %.3f / %.3f s (ratio %.3f), falling p99 %.2f ms, game end %.1f ms, hits %.0f\n",
                    round + 1, game.get("cpu_s"), bare.get("cpu_s"), game.get("cpu_s") / bare.get("cpu_s"),
                    game.get("falling_p99_ms"), game.get("end_ms"), game.get("hits"));
        std::fflush(stdout);
        results.emplace_back(std::move(game), std::move(bare));
    }

    // On X11 the game has shown it takes less CPU than the bare window (0.84 of it), which shares
    // the X server with it: 0.9 leaves it headroom and catches a change that costs more, such as a
    // round trip to the server on every tick. Offscreen the two are closer.
    const bool x11 = results.front().first.platform == "xcb";
    const double cpuTarget = x11 ? 0.9 : 1.15;
    // clang-format off
    const std::vector<bench::Row> rows = {
        {"falling interval median (ms)", "falling_median_ms", false, "10.0 +- 0.3", [](double g, double) { return std::fabs(g - 10.0) <= 0.3; }},
        {"falling interval p99 (ms)", "falling_p99_ms", false, "< 13", [](double g, double) { return g < 13.0; }},
        {"falling interval max (ms)", "falling_max_ms", false, "", {}},
        {"falling ticks per second", "falling_per_s", false, ">= 97", [](double g, double) { return g >= 97.0; }},
        {"main tick median (ms)", "main_median_ms", false, "", {}},
        {"main tick p99 (ms)", "main_p99_ms", false, "", {}},
        {"game end after Play (ms)", "end_ms", false, "20000 +- 30", [](double g, double) { return std::fabs(g - kGameMs) <= 30.0; }},
        {"CPU, whole process (s)", "cpu_s", true, x11 ? "ratio <= 0.9" : "ratio <= 1.15", [cpuTarget](double, double r) { return r <= cpuTarget; }},
        {"CPU, the 20 s alone (s)", "game_cpu_s", true, "", {}},
        {"peak memory (MiB)", "max_rss_mib", true, "ratio <= 1.15", [](double, double r) { return r <= 1.15; }},
    };
    // clang-format on
    std::printf("Mimzel10 falling-objects game against a bare Qt window, platform %s, %d round%s %s, medians\n",
                results.front().first.platform.c_str(), rounds, rounds == 1 ? "" : "s",
                inTurn ? "in turn" : "side by side");
    return bench::printTable(rows, results) ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "game") == 0)
        return runGame(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "bare") == 0)
        return runBare(argc, argv);
    bool inTurn = false;
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--in-turn") == 0)
            inTurn = true;
        else if (!bench::positiveOption(argv[i], "--rounds=", rounds)) {
            std::fprintf(stderr, "usage: RhythmBench [--rounds=N] [--in-turn] | game | bare\n");
            return 2;
        }
    }
    return runRounds(rounds, inTurn);
}
