// What one walking tick of Mimzel10 costs on the real widgets, beside a bare Qt load-and-show of
// the same picture, with the ratio of the two printed at the end.
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/ChildSide.h"
#include "editions/Editions.h"
#include "game/Form1.h"
#include "support/Game.h"
#include "support/Pictures.h"
#include "toolkit/Picture.h"
#include "toolkit/TestHost.h"
#include "toolkit/Twips.h"

namespace {

const std::string kDistDir = MIMZEL_DIST_DIR;

// Lets Qt deliver the updates a tick asked for, so that the drawing counts too.
void paint() { QCoreApplication::processEvents(); }

// Mimzel10 on the virtual clock, hatched and walking. The clock is never advanced: each
// iteration calls the dispatcher itself, so only the walking tick runs.
struct WalkingGame {
    WalkingGame() : host(kDistDir + "/Mimzel10") {
        run.handle([&] { program = editions::makeMimzel10(run); });
        form = program ? testing::Game::of(*program) : nullptr;
        if (!form)
            throw std::runtime_error("Mimzel10 has no game main window");
        run.handle([&] { program->start(); });
        form->state.State = "G";
        paint();
    }
    [[gnu::noinline]] void tick() { // out of line, so that a profile shows it
        run.handle([&] { form->Timer1_Timer(); });
        if (run.ended())
            throw std::runtime_error("the game ended: " + (host.messages.empty() ? "" : host.messages.back()));
        paint();
    }

    tk::TestHost host;
    tk::Run run{host};
    std::unique_ptr<tk::Program> program;
    std::unique_ptr<testing::Game> form;
};

using bench::BareImage;

// A window of the game's size and colour holding one image where the pet stands.
struct BareWindow {
    BareWindow() {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(0, 128, 128));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        window.setFixedSize(547, 455); // 8205 x 6825 twips
        image = new BareImage(&window);
        image->setGeometry(256, 344, 32, 32); // the pet at 3840, 5160
        window.show();
        paint();
    }
    [[gnu::noinline]] void loadAndShow() {
        QPixmap pixmap;
        if (!pixmap.load(path))
            throw std::runtime_error("cannot load " + path.toStdString());
        image->setPixmap(pixmap);
        paint();
    }
    // The same, with the image first moved 100 twips along the ground and back at the trees as
    // the pet goes: the whole of what a walking tick draws.
    [[gnu::noinline]] void moveLoadAndShow() {
        if (1455 >= left)
            step = 100;
        if (left + 480 >= 5880)
            step = -100;
        left += step;
        image->move(static_cast<int>(std::lround(left / tk::kTwipsPerPixel)), 344);
        loadAndShow();
    }

    QWidget window;
    BareImage* image = nullptr;
    float left = 3840, step = 100;
    const QString path = QString::fromStdString(kDistDir + "/L1.bmp");
};

// Warm: the pixmap cache holds the picture, so a load is a look at the file and a cache hit,
// which is what a program showing the same few pictures over and over does.
void BM_WalkingTick(benchmark::State& state) {
    WalkingGame game;
    for (auto _ : state)
        game.tick();
}

void BM_BareLoadAndShow(benchmark::State& state) {
    BareWindow bare;
    for (auto _ : state)
        bare.loadAndShow();
}

void BM_BareMoveLoadAndShow(benchmark::State& state) {
    BareWindow bare;
    for (auto _ : state)
        bare.moveLoadAndShow();
}

// Cold: the picture caches (the toolkit's, Qt's for the bare load) are emptied before each
// iteration, so every load decodes the file.
void BM_WalkingTickCold(benchmark::State& state) {
    WalkingGame game;
    for (auto _ : state) {
        testing::forgetPictures(game.run);
        game.tick();
    }
}

void BM_BareLoadAndShowCold(benchmark::State& state) {
    BareWindow bare;
    for (auto _ : state) {
        QPixmapCache::clear();
        bare.loadAndShow();
    }
}

BENCHMARK(BM_WalkingTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoadAndShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareMoveLoadAndShow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkingTickCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLoadAndShowCold)->Unit(benchmark::kMicrosecond);

// The console report, keeping each benchmark's real time per iteration (the median when the run
// is repeated) for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration && medians_.count(name) == 0)
                times_[name] = run.GetAdjustedRealTime();
            else if (median) {
                times_[name] = run.GetAdjustedRealTime();
                medians_[name] = true;
            }
        }
    }

    void printRatio(const std::string& tick, const std::string& bare, const char* label, const char* target) const {
        const auto t = times_.find(tick);
        const auto b = times_.find(bare);
        if (t == times_.end() || b == times_.end() || b->second <= 0)
            return;
        std::printf("%-34s walking tick %7.2f us, bare %7.2f us, ratio %.3f%s\n", label, t->second, b->second,
                    t->second / b->second, target);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // With no options: ten rounds in shuffled order, medians only, so that a busy machine shifts
    // both sides of a ratio alike.
    std::vector<char*> args(argv, argv + argc);
    char repetitions[] = "--benchmark_repetitions=10";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char minTime[] = "--benchmark_min_time=0.2";
    if (argc == 1)
        args.insert(args.end(), {repetitions, interleave, aggregates, minTime});
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::fflush(stdout);
    reporter.printRatio("BM_WalkingTick", "BM_BareLoadAndShow",
                        "warm, against load-and-show:", " (target at most 1.2)");
    reporter.printRatio("BM_WalkingTick", "BM_BareMoveLoadAndShow", "warm, against move-load-and-show:", "");
    reporter.printRatio("BM_WalkingTickCold", "BM_BareLoadAndShowCold", "cold, against load-and-show:", "");
    benchmark::Shutdown();
    return 0;
}
