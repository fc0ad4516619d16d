// What an idle, walking Mimzel10 costs the machine, beside a bare Qt window with the same controls
// and timers doing the same walk. Each runs in a child process of its own, one after the other on
// the same X server, and the parent takes every figure from outside the child: the CPU of all its
// threads and of the X server from /proc/<pid>/task/*/schedstat over 30 s of walking, and the
// child's private and peak memory at the end of them. The children count their frames and stamp
// their ticks.
//
//   IdleBench [--rounds=N] [--xserver=PID]   five rounds by default, game then bare in each;
//                                             PID is the X server's, for its CPU
//   IdleBench game | bare                     one child run, as the parent starts it
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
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

using bench::SteadyClock;
using bench::Ticks;
using bench::TimePoint;

const std::string kDistDir = MIMZEL_DIST_DIR;
constexpr int kWalkMs = 30000;      // the measured walk; IDLEBENCH_WALK_MS shortens it for a smoke run
constexpr int kRobotMs = 6000;      // the robot's walk in, for its rhythm only
constexpr int kWarmTicks = 5;       // walking ticks before the measured walk begins
constexpr int kWatchdogMs = 60000;  // a run that never ends is a broken run
constexpr double kWalkTickMs = 200; // the walking pet's step

int walkMs() { return bench::positiveFromEnv("IDLEBENCH_WALK_MS", kWalkMs); }

// Counts the frames a window asks for: each update request is one repaint of the dirty region
// and one flush to the screen. Tells the parent when the first widget is painted.
class FrameCounter : public QObject {
public:
    bool counting = false;
    long frames = 0;
    bool painted = false;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!painted && event->type() == QEvent::Paint && object->isWidgetType()) {
            painted = true;
            std::printf("painted\n");
            std::fflush(stdout);
        }
        if (counting && event->type() == QEvent::UpdateRequest && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow())
            ++frames;
        return false;
    }
};

// One child's walk: its ticks, its frames, and the moments it tells the parent about.
struct Walk {
    Ticks walking, vitals, robot;
    FrameCounter counter;
    TimePoint begin, end;
    bool begun = false, ended = false;

    // Starts the measured walk half a step after a walking tick, so that the 30 s hold a whole
    // number of steps with room on either side.
    void walked(QApplication& app, const std::function<void()>& after) {
        if (begun || walking.at.size() < kWarmTicks)
            return;
        begun = true;
        QTimer::singleShot(static_cast<int>(kWalkTickMs / 2), Qt::PreciseTimer, &app, [this, &app, after] {
            begin = SteadyClock::now();
            counter.counting = true;
            std::printf("begin\n");
            std::fflush(stdout);
            QTimer::singleShot(walkMs(), Qt::PreciseTimer, &app, [this, after] {
                end = SteadyClock::now();
                counter.counting = false;
                ended = true;
                std::printf("end\n");
                std::fflush(stdout);
                after();
            });
        });
    }

    void printTicks(const char* name, const Ticks& ticks, TimePoint from, TimePoint to) const {
        const std::vector<double> in = ticks.intervals(from, to);
        std::printf("%s_mean_ms %.4f\n", name, bench::mean(in));
        std::printf("%s_p99_ms %.4f\n", name, bench::percentile(in, 0.99));
    }

    int print(bool withRobot) const {
        if (!ended) {
            std::fprintf(stderr, "IdleBench: the walk did not end within %d ms\n", kWatchdogMs);
            return 1;
        }
        const std::vector<TimePoint> steps = walking.within(begin, end);
        // Per second of the nominal walk, so that two runs with as many frames have a ratio of 1.
        std::printf("frames_per_s %.4f\n", static_cast<double>(counter.frames) * 1000.0 / walkMs());
        std::printf("walk_steps %zu\n", steps.size());
        printTicks("walk", walking, begin, end);
        // How far the last step lies from where the first step's grid puts it.
        const double drift = steps.size() < 2 ? NAN
                                              : bench::ms(steps.front(), steps.back()) -
                                                    kWalkTickMs * static_cast<double>(steps.size() - 1);
        std::printf("walk_drift_ms %.4f\n", drift);
        printTicks("vitals", vitals, begin, end);
        if (withRobot)
            printTicks("robot", robot, end, TimePoint::max());
        std::fflush(stdout);
        return 0;
    }
};

using bench::BenchHost;
using bench::stampTicks;

void watchdog(QApplication& app) { bench::watchdog(app, kWatchdogMs); }

// ---- The game: Mimzel10 as the program runs it, hatching and then walking ----

int runGame(int argc, char** argv) {
    tk::QtHost::prepareQt(); // as the program does
    QApplication app(argc, argv);
    Walk walk;
    app.installEventFilter(&walk.counter);
    BenchHost host;
    tk::Run run{host};
    std::unique_ptr<tk::Program> program;
    const std::unique_ptr<testing::Game> form = bench::makeMimzel10(run, program);
    if (!form)
        return 1;

    // After the walk the robot comes in, for the rhythm of its own timer.
    const auto robot = [&] {
        run.handle([&] { form->B_robot_Click(); });
        QTimer::singleShot(std::min(kRobotMs, walkMs()), &app, &QCoreApplication::quit);
    };
    stampTicks(*form->controls.Timer1, walk.walking, {}, [&] {
        if (form->state.State != "G")
            walk.walking.at.pop_back(); // hatching ticks are not steps
        else
            walk.walked(app, robot);
    });
    stampTicks(*form->controls.Timer5, walk.vitals);
    stampTicks(*form->controls.Timer2, walk.robot);

    run.handle([&] { program->start(); });
    watchdog(app);
    const int status = app.exec();
    if (run.ended() && run.exitStatus() != 0)
        return 1;
    return status == 0 ? walk.print(true) : 1;
}

// ---- The bare window: the same controls and timers, walked with bare Qt calls ----

using bench::BareImage;

// The toolkit's labels and sliders draw less than Qt's own; the bare window has Qt's own in their
// places, with the same text, font, colours, scale and place, one above the other as before.
template <class Plain> Plain* plainInPlaceOf(QWidget* control, Plain* plain) {
    plain->setGeometry(control->geometry());
    plain->setFont(control->font());
    plain->setPalette(control->palette());
    plain->setAutoFillBackground(control->autoFillBackground());
    plain->setToolTip(control->toolTip());
    plain->stackUnder(control);
    plain->show();
    control->hide();
    return plain;
}

QSlider* plainSlider(QWidget* control) {
    auto* slider = plainInPlaceOf(control, new QSlider(Qt::Horizontal, control->parentWidget()));
    slider->setRange(0, 100);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setFocusPolicy(Qt::NoFocus);
    return slider;
}

void plainLabel(QWidget* control) {
    plainInPlaceOf(control, new QLabel(static_cast<QLabel*>(control)->text(), control->parentWidget()));
}

int runBare(int argc, char** argv) {
    QApplication app(argc, argv);
    Walk walk;
    app.installEventFilter(&walk.counter);
    BenchHost host;
    tk::Run run{host};
    tk::WindowLayout layout = game::fullWindow();
    std::erase_if(layout.controls, [](const tk::ControlRow& c) { return c.kind == tk::Kind::Timer; });
    tk::Window window(run, layout);

    // The pet: a plain widget in the place of the game's, under every other control as it is.
    tk::Image& pet = window.image("Image1");
    auto* image = new BareImage(testing::widgetOf(window));
    image->setGeometry(testing::widgetOf(pet)->geometry());
    image->lower();
    pet.setVisible(false);
    float left = pet.left(), step = 100;
    int frame = 0;
    const float top = pet.top();

    QTimer timer1, timer2, timer3, timer4, timer5;
    const std::pair<QTimer*, int> timers[] = {
        {&timer1, 200}, {&timer2, 150}, {&timer3, 10}, {&timer4, 20000}, {&timer5, 1000}};
    for (const auto& [timer, intervalMs] : timers) {
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(intervalMs);
    }
    // A walking tick: turn at the trees, step, and show the next walking picture by file name.
    QObject::connect(&timer1, &QTimer::timeout, [&] {
        walk.walking.stamp();
        if (1455 >= left)
            step = 100;
        if (left + 480 >= 5880)
            step = -100;
        left += step;
        frame = frame == 1 ? 2 : 1;
        image->move(static_cast<int>(std::lround(left / tk::kTwipsPerPixel)),
                    static_cast<int>(std::lround(top / tk::kTwipsPerPixel)));
        QPixmap pixmap;
        const std::string file = std::string(step < 0 ? "L" : "R") + (frame == 1 ? "1" : "2") + ".bmp";
        if (pixmap.load(QString::fromStdString(kDistDir + "/" + file)))
            image->setPixmap(pixmap);
        // It stays a moment after the walk, for the parent to read its memory.
        walk.walked(app, [] { QTimer::singleShot(500, &QCoreApplication::quit); });
    });
    // A vitals tick: both sliders one lower.
    int vitals = 100;
    QSlider* slider1 = plainSlider(testing::widgetOf(*window.findSlider("Slider1")));
    QSlider* slider2 = plainSlider(testing::widgetOf(*window.findSlider("Slider2")));
    for (const char* label : {"Label1", "Label2"})
        plainLabel(testing::widgetOf(window)->findChild<QWidget*>(label));
    QObject::connect(&timer5, &QTimer::timeout, [&] {
        walk.vitals.stamp();
        --vitals;
        slider1->setValue(vitals);
        slider2->setValue(vitals);
    });

    window.show();
    timer1.start();
    timer5.start(); // the robot, the falling objects and the game's time limit stay off
    watchdog(app);
    const int status = app.exec();
    return status == 0 ? walk.print(false) : 1;
}

// ---- The parent ----

using bench::ChildResult;

ChildResult runChild(const char* mode, pid_t xserver) { return bench::runMeasuredChild(mode, xserver, "walk_steps"); }

int runRounds(int rounds, pid_t xserver) {
    std::vector<std::pair<ChildResult, ChildResult>> results;
    for (int round = 0; round < rounds; ++round) {
        ChildResult game = runChild("game", xserver);
        ChildResult bare = runChild("bare", xserver);
        if (!game.ok || !bare.ok) {
            std::fprintf(stderr, "IdleBench: the %s run failed\n", !game.ok ? "game" : "bare");
            return 1;
        }
        std::printf("round %d: CPU %.3f / %.3f %% (ratio %.3f), X %.3f / %.3f %%, fps %.2f / %.2f, walk mean %.3f ms, "
                    "steps %.0f\n",
                    round + 1, game.get("cpu_pct"), bare.get("cpu_pct"), game.get("cpu_pct") / bare.get("cpu_pct"),
                    game.get("x_cpu_pct"), bare.get("x_cpu_pct"), game.get("frames_per_s"), bare.get("frames_per_s"),
                    game.get("walk_mean_ms"), game.get("walk_steps"));
        std::fflush(stdout);
        results.emplace_back(std::move(game), std::move(bare));
    }

    // clang-format off
    const std::vector<bench::Row> rows = {
        {"CPU, % of a core", "cpu_pct", true, "ratio <= 0.85", [](double, double r) { return r <= 0.85; }},
        {"X server CPU, % of a core", "x_cpu_pct", true, "ratio <= 1", [](double, double r) { return r <= 1.0; }},
        {"frames per second", "frames_per_s", true, "ratio <= 1", [](double, double r) { return r <= 1.0; }},
        {"private memory (MiB)", "private_dirty_mib", true, "", {}},
        {"peak memory (MiB)", "peak_mib", true, "ratio <= 1", [](double, double r) { return r <= 1.0; }},
        {"start to first paint (ms)", "first_paint_ms", true, "ratio <= 1.05", [](double, double r) { return r <= 1.05; }},
        {"walking tick mean (ms)", "walk_mean_ms", false, "200 +- 0.05", [](double g, double) { return std::fabs(g - 200) <= 0.05; }},
        {"walking tick p99 (ms)", "walk_p99_ms", false, "< 201.5", [](double g, double) { return g < 201.5; }},
        {"walking drift over 30 s (ms)", "walk_drift_ms", false, "", {}},
        {"steps in 30 s", "walk_steps", false, "150", [](double g, double) { return g == 150; }},
        {"vitals tick mean (ms)", "vitals_mean_ms", false, "1000 +- 0.05", [](double g, double) { return std::fabs(g - 1000) <= 0.05; }},
        {"vitals tick p99 (ms)", "vitals_p99_ms", false, "", {}},
        {"robot tick mean (ms)", "robot_mean_ms", false, "150 +- 0.05", [](double g, double) { return std::fabs(g - 150) <= 0.05; }},
        {"robot tick p99 (ms)", "robot_p99_ms", false, "", {}},
    };
    // clang-format on
    std::printf("Mimzel10 walking against a bare Qt window, %d round%s, one after the other, medians\n", rounds,
                rounds == 1 ? "" : "s");
    return bench::printTable(rows, results) ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "game") == 0)
        return runGame(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "bare") == 0)
        return runBare(argc, argv);
    int rounds = 5;
    pid_t xserver = -1;
    for (int i = 1; i < argc; ++i) {
        if (!bench::positiveOption(argv[i], "--rounds=", rounds) &&
            !bench::positiveOption(argv[i], "--xserver=", xserver)) {
            std::fprintf(stderr, "usage: IdleBench [--rounds=N] [--xserver=PID] | game | bare\n");
            return 2;
        }
    }
    return runRounds(rounds, xserver);
}
