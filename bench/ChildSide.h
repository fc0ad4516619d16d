// What runs inside the benchmarks' children: the game's host with its pictures from dist/, timers
// that stamp their ticks, a watchdog, and the bare window's plain image widget.
#pragma once

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "bench/Children.h"
#include "editions/Editions.h"
#include "frontend/QtHost.h"
#include "game/Form1.h"
#include "support/Game.h"
#include "toolkit/Run.h"
#include "toolkit/Timer.h"

namespace bench {

// The game on Qt's clock, its pictures from dist/ wherever the benchmark itself lives.
class BenchHost : public tk::QtHost {
public:
    std::string programFolder() const override { return std::string(MIMZEL_DIST_DIR) + "/Mimzel10"; }
};

// Mimzel10 made as its program makes it, on the benchmark's host; nullptr where that failed.
inline std::unique_ptr<testing::Game> makeMimzel10(tk::Run& run, std::unique_ptr<tk::Program>& program) {
    run.handle([&] { program = editions::makeMimzel10(run); });
    return program ? testing::Game::of(*program) : nullptr;
}

// Puts a timestamp in front of a timer's own handler, with a look before and after it.
inline void stampTicks(tk::Timer& timer, Ticks& ticks, std::function<void()> before = {},
                       std::function<void()> after = {}) {
    timer.onTimer = [original = timer.onTimer, &ticks, before, after] {
        ticks.stamp();
        if (before)
            before();
        if (original)
            original();
        if (after)
            after();
    };
}

// A run that never ends is a broken run.
inline void watchdog(QApplication& app, int ms) {
    QTimer::singleShot(ms, &app, [&app] { app.exit(1); });
}

// A widget that draws one pixmap at its top left, as a game image does.
class BareImage : public QWidget {
public:
    explicit BareImage(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_NoSystemBackground); }
    void setPixmap(const QPixmap& pixmap) {
        pixmap_ = pixmap;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }

private:
    QPixmap pixmap_;
};

} // namespace bench
