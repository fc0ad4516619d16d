// What a walking Mimzel10 costs with a 5000 x 5000 L1.bmp in its asset folder, beside the same
// walk with the shipped L1.bmp and with a 600 x 600 one: the large picture must be decoded once
// and then cost no more than the others. Each walk runs in a child process of its own, one after
// the other; the parent takes the CPU of all the child's threads (and of the X server, when told
// its process) from /proc/<pid>/task/*/schedstat over the walk, and its peak memory at the end.
//
//   LargePictureBench [--rounds=N] [--side=PX] [--xserver=PID]
//                                   three rounds by default, of shipped, 600 and large; PX is the large
//                                   picture's side (5000); PID is the X server's, for its CPU
//   LargePictureBench walk          one child run, its asset folder in LARGEPICTUREBENCH_ASSETS
//                                   (else dist/)
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/ChildSide.h"
#include "game/Form1.h"
#include "support/Pictures.h"
#include "support/Widgets.h"
#include "toolkit/Picture.h"
#include "toolkit/Twips.h"

namespace fs = std::filesystem;

namespace {

using bench::SteadyClock;
using bench::TimePoint;

constexpr int kWalkMs = 32000; // the measured walk, 160 steps; LARGEPICTUREBENCH_WALK_MS shortens it
// The walk is measured once the pet has taken a few steps and turned once, so that each of its
// four walking pictures has been read (the large one among them) before it begins.
constexpr int kWarmTicks = 5;
constexpr int kWatchdogMs = 90000; // a run that never ends is a broken run
constexpr int kLargeSide = 5000;   // 75 MB as a 24-bit bitmap, 95 MiB decoded; --side=N for another
// A picture just larger than the window: it covers as much of the window as the large one does
// wherever the pet stands, so the two cost the same to draw, and only the size differs.
constexpr int kWindowSide = 600;
constexpr const char* kAssetsVariable = "LARGEPICTUREBENCH_ASSETS";

int walkMs() { return bench::positiveFromEnv("LARGEPICTUREBENCH_WALK_MS", kWalkMs); }

// The game on Qt's clock, its pictures from the asset folder it is given.
class AssetHost : public bench::BenchHost {
public:
    explicit AssetHost(std::string assets) : assets_(std::move(assets)) {}
    std::string programFolder() const override { return assets_ + "/Mimzel10"; }

private:
    std::string assets_;
};

// ---- The child: Mimzel10 as the program runs it, hatching and then walking ----

int runWalk(int argc, char** argv) {
    tk::QtHost::prepareQt(); // as the program does
    QApplication app(argc, argv);
    const char* assets = std::getenv(kAssetsVariable);
    AssetHost host(assets ? assets : MIMZEL_DIST_DIR);
    tk::Run run{host};
    std::unique_ptr<tk::Program> program;
    const std::unique_ptr<testing::Game> form = bench::makeMimzel10(run, program);
    if (!form)
        return 1;

    bench::Ticks walking;
    bool begun = false, ended = false;
    std::int64_t decodesBefore = 0;
    long largeShowings = 0;      // steps showing a picture wider than the shipped 32 pixels
    std::set<std::string> shown; // the walking pictures shown so far
    TimePoint begin{};
    bench::stampTicks(*form->controls.Timer1, walking, {}, [&] {
        if (form->state.State != "G") {
            walking.at.pop_back(); // hatching ticks are not steps
            return;
        }
        if (begun && !ended && form->controls.Image1->width() > 32 * tk::kTwipsPerPixel)
            ++largeShowings;
        shown.insert(testing::picture(*form->controls.Image1).name());
        if (begun || walking.at.size() < kWarmTicks || shown.size() < 4)
            return;
        begun = true;
        // Fed and rested, so that it walks the whole time instead of going hungry halfway.
        form->state.Satiety = 100;
        form->state.Vigor = 100;
        decodesBefore = testing::pictureCacheFigures(run).decodes;
        begin = SteadyClock::now();
        std::printf("begin\n");
        std::fflush(stdout);
        QTimer::singleShot(walkMs(), Qt::PreciseTimer, &app, [&] {
            ended = true;
            std::printf("end\n");
            std::printf("walk_steps %ld\n", walking.countFrom(begin));
            std::printf("decodes_in_walk %lld\n",
                        static_cast<long long>(testing::pictureCacheFigures(run).decodes - decodesBefore));
            std::printf("large_showings %ld\n", largeShowings);
            std::fflush(stdout);
            QTimer::singleShot(300, &QCoreApplication::quit); // for the parent to read its memory
        });
    });

    run.handle([&] { program->start(); });
    bench::watchdog(app, kWatchdogMs);
    const int status = app.exec();
    if (run.ended() && run.exitStatus() != 0)
        return 1;
    if (status != 0 || !ended) {
        std::fprintf(stderr, "LargePictureBench: the walk did not end\n");
        return 1;
    }
    return 0;
}

// ---- The parent ----

// dist/ copied into a temporary folder, with L1.bmp replaced by a large square picture: the
// shipped one in its top left corner, the rest the colour of its own top left pixel.
class LargeAssets {
public:
    explicit LargeAssets(int side) {
        char name[] = "/tmp/mimzel-large-picture-XXXXXX";
        if (!::mkdtemp(name))
            return;
        folder_ = name;
        fs::create_directories(folder_ + "/Mimzel10");
        for (const auto& entry : fs::directory_iterator(MIMZEL_DIST_DIR))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), folder_ / entry.path().filename());
        const QImage shipped(QString::fromStdString(std::string(MIMZEL_DIST_DIR) + "/L1.bmp"));
        QImage large(side, side, QImage::Format_RGB888);
        large.fill(shipped.isNull() ? QColor(Qt::white) : shipped.pixelColor(0, 0));
        {
            QPainter painter(&large);
            painter.drawImage(0, 0, shipped);
        }
        if (shipped.isNull() || !large.save(QString::fromStdString(folder_ + "/L1.bmp"), "BMP"))
            folder_.clear();
    }
    ~LargeAssets() {
        std::error_code ignored;
        if (!folder_.empty())
            fs::remove_all(folder_, ignored);
    }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

using Result = bench::ChildResult;

// Runs one walk on the asset folder given (dist/ when empty).
Result runChild(const std::string& assets, pid_t xserver) {
    if (assets.empty())
        ::unsetenv(kAssetsVariable);
    else
        ::setenv(kAssetsVariable, assets.c_str(), 1);
    return bench::runMeasuredChild("walk", xserver, "decodes_in_walk");
}

void printRound(int round, const char* name, const Result& large, const Result& other) {
    std::printf("round %d, against %s: CPU %.3f / %.3f %% (ratio %.3f), X %.3f / %.3f %%, decodes %.0f / %.0f, "
                "peak %.1f / %.1f MiB, steps %.0f / %.0f\n",
                round, name, large.get("cpu_pct"), other.get("cpu_pct"), large.get("cpu_pct") / other.get("cpu_pct"),
                large.get("x_cpu_pct"), other.get("x_cpu_pct"), large.get("decodes_in_walk"),
                other.get("decodes_in_walk"), large.get("peak_mib"), other.get("peak_mib"), large.get("walk_steps"),
                other.get("walk_steps"));
}

int runRounds(int rounds, int side, pid_t xserver) {
    const LargeAssets large(side), windowSized(kWindowSide);
    if (large.folder().empty() || windowSized.folder().empty()) {
        std::fprintf(stderr, "LargePictureBench: cannot make the asset folders with the large pictures\n");
        return 1;
    }
    std::vector<std::pair<Result, Result>> againstShipped, againstWindowSized;
    for (int round = 1; round <= rounds; ++round) {
        Result shipped = runChild("", xserver);
        Result window = runChild(windowSized.folder(), xserver);
        Result big = runChild(large.folder(), xserver);
        if (!shipped.ok || !window.ok || !big.ok) {
            std::fprintf(stderr, "LargePictureBench: the %s walk failed\n",
                         !shipped.ok  ? "shipped"
                         : !window.ok ? "window-sized"
                                      : "large");
            return 1;
        }
        printRound(round, "shipped", big, shipped);
        printRound(round, "window-sized", big, window);
        std::fflush(stdout);
        againstShipped.emplace_back(big, std::move(shipped));
        againstWindowSized.emplace_back(std::move(big), std::move(window));
    }
    // clang-format off
    const std::vector<bench::Row> rows = {
        {"CPU, % of a core", "cpu_pct", true, "ratio <= 1", [](double, double r) { return r <= 1.0; }},
        {"X server CPU, % of a core", "x_cpu_pct", true, "", {}},
        {"pictures decoded in the walk", "decodes_in_walk", false, "0", [](double g, double) { return g == 0; }},
        {"peak memory (MiB)", "peak_mib", true, "", {}},
        {"steps in the walk", "walk_steps", false, "", {}},
        {"steps showing a large picture", "large_showings", false, "", {}},
    };
    // clang-format on
    std::printf("Mimzel10 walking with a %d x %d L1.bmp, against the shipped one and against one of %d x %d, "
                "%d round%s, one after the other, medians\n",
                side, side, kWindowSide, kWindowSide, rounds, rounds == 1 ? "" : "s");
    const bool shippedMet = bench::printTable(rows, againstShipped, "large", "shipped");
    const bool windowMet = bench::printTable(rows, againstWindowSized, "large", "window");
    return shippedMet && windowMet ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "walk") == 0)
        return runWalk(argc, argv);
    int rounds = 3, side = kLargeSide;
    pid_t xserver = -1;
    for (int i = 1; i < argc; ++i) {
        if (!bench::positiveOption(argv[i], "--rounds=", rounds) && !bench::positiveOption(argv[i], "--side=", side) &&
            !bench::positiveOption(argv[i], "--xserver=", xserver)) {
            std::fprintf(stderr, "usage: LargePictureBench [--rounds=N] [--side=PX] [--xserver=PID] | walk\n");
            return 2;
        }
    }
    return runRounds(rounds, side, xserver);
}
