// The programs' clock on Qt's real timers keeps the virtual clock's schedule: a handler that
// re-times its timer counts from its tick's due time, however long the handler took, while a
// setting made between ticks counts from when it is made. Nothing here asserts speed, and every
// test holds on a machine whose CPUs are busy many times over (a build daemon's): the ticks come in
// order, each once, none before it is due, and a tick late by any amount only makes the ones
// after it late with it. How late the ticks are on an idle machine is bench/'s to measure.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "frontend/QtHost.h"
#include "toolkit/Run.h"
#include "toolkit/Timer.h"

namespace {

constexpr long long kMs = tk::kNsPerMs;

void busyFor(long long ns) {
    const long long until = tk::RealClock::monotonicNs() + ns;
    while (tk::RealClock::monotonicNs() < until) {
    }
}

// Runs the event loop until `done` holds or a minute has passed: the ticks may be late by much.
bool runUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer check, giveUp;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(5);
    giveUp.start(60000);
    loop.exec();
    return done();
}

// An alarm the kernel refuses to set: the read end of a pipe, which the event loop can watch but
// timerfd_settime does not take.
int pipeEnds[2] = {-1, -1};
int openPipeAsAlarm() { return ::pipe2(pipeEnds, O_CLOEXEC) == 0 ? pipeEnds[0] : -1; }

// No alarm to be had, as when the process has no file descriptor left.
int openNoAlarm() {
    errno = EMFILE;
    return -1;
}

// The real host with its reports kept instead of shown.
class ReportingHost : public tk::QtHost {
public:
    using tk::QtHost::QtHost;
    std::vector<std::string> reports;

protected:
    void report(const std::string& message) override { reports.push_back(message); }
};

} // namespace

class RealClockTest : public QObject {
    Q_OBJECT

private slots:
    // A handler that works for a while and then sets its own interval, as the tick dispatcher
    // does on every walking tick. Counted from the handler's end, each tick would come at least
    // the interval and the work time after the one before; counted from its due time, the ticks
    // stay on the interval's grid, so the gaps between them make up for each other and some come
    // sooner. A tick that comes so late that the handler ends past the next due time starts the
    // grid again from there (no tick to catch up), so on a busy machine a few gaps are long; the
    // row needs only one tick on time to tell the two apart.
    void handlerRetimingItselfStaysOnItsGrid_data() {
        QTest::addColumn<int>("workMs");
        QTest::newRow("quick handler") << 0;
        QTest::newRow("handler working a quarter of the interval") << 50;
        QTest::newRow("handler working half the interval") << 100;
    }
    void handlerRetimingItselfStaysOnItsGrid() {
        QFETCH(int, workMs);
        constexpr int kIntervalMs = 200;
        constexpr std::size_t kTicks = 10;
        tk::QtHost host;
        tk::Run run{host};
        tk::Timer timer(run, kIntervalMs);
        std::vector<long long> at;
        timer.onTimer = [&] {
            at.push_back(tk::RealClock::monotonicNs());
            busyFor(workMs * kMs);
            timer.setIntervalMs(kIntervalMs);
            if (at.size() == kTicks)
                timer.setEnabled(false);
        };
        const long long start = tk::RealClock::monotonicNs();
        timer.setEnabled(true);
        QVERIFY2(runUntil([&] { return at.size() >= kTicks; }),
                 qPrintable(QStringLiteral("%1 of %2 ticks in a minute").arg(at.size()).arg(kTicks)));
        // Stopped at its last tick, the timer ticks no more.
        QTest::qWait(2 * kIntervalMs);
        QCOMPARE(at.size(), kTicks);

        long long shortestGap = -1;
        for (std::size_t k = 1; k <= kTicks; ++k) {
            const long long dueAtLeast = start + static_cast<long long>(k) * kIntervalMs * kMs;
            QVERIFY2(at[k - 1] >= dueAtLeast, qPrintable(QStringLiteral("tick %1 came early").arg(k)));
            if (k > 1) {
                QVERIFY2(at[k - 1] > at[k - 2],
                         qPrintable(QStringLiteral("tick %1 came before tick %2").arg(k).arg(k - 1)));
                const long long gap = at[k - 1] - at[k - 2];
                shortestGap = shortestGap < 0 ? gap : std::min(shortestGap, gap);
            }
        }
        if (workMs > 0)
            QVERIFY2(shortestGap < (kIntervalMs + workMs) * kMs,
                     qPrintable(QStringLiteral("no two ticks less than %1 ms apart (the shortest gap %2 ms): the "
                                               "ticks count from the handler's end")
                                    .arg(kIntervalMs + workMs)
                                    .arg(double(shortestGap) / kMs)));
    }

    // A new interval set between ticks, by a click say, counts from the setting.
    void settingBetweenTicksCountsFromTheSetting() {
        tk::QtHost host;
        tk::Run run{host};
        tk::Timer timer(run, 100);
        long long firstAt = -1;
        timer.onTimer = [&] {
            firstAt = tk::RealClock::monotonicNs();
            timer.setEnabled(false);
        };
        timer.setEnabled(true);
        busyFor(60 * kMs);
        const long long setAt = tk::RealClock::monotonicNs();
        timer.setIntervalMs(100);
        QVERIFY(runUntil([&] { return firstAt >= 0; }));
        QVERIFY(firstAt >= setAt + 100 * kMs);
    }

    // Timers started in one handler (the window's, when it is shown) start together, however long
    // the handler takes between them: their first ticks fall due together and come in one go,
    // with no turn of the event loop (and so no frame drawn) between them, however late that is.
    void timersStartedTogetherTickTogether() {
        tk::QtHost host;
        tk::Run run{host};
        tk::Timer one(run, 300), other(run, 300);
        int ticks = 0;
        bool loopTurned = false, cameApart = false;
        // The call queued below belongs to this object, so it is dropped with it if it is still
        // waiting when the test ends (as it is when the two ticks do come together).
        QObject turnWatch;
        const auto tick = [&](tk::Timer& timer) {
            timer.setEnabled(false);
            if (++ticks == 1)
                QMetaObject::invokeMethod(
                    &turnWatch, [&] { loopTurned = true; }, Qt::QueuedConnection);
            else
                cameApart = loopTurned;
        };
        one.onTimer = [&] { tick(one); };
        other.onTimer = [&] { tick(other); };
        run.handle([&] {
            one.setEnabled(true);
            busyFor(50 * kMs);
            other.setEnabled(true);
        });
        QVERIFY(runUntil([&] { return ticks == 2; }));
        QVERIFY2(!cameApart, "the two ticks due together came apart");
        QTest::qWait(400);
        QCOMPARE(ticks, 2);
    }

    // A handler that stalls past its next due time is not made up for with a tick at once: the
    // next tick comes one interval after the stall.
    void stallFiresNoTickToCatchUp() {
        tk::QtHost host;
        tk::Run run{host};
        tk::Timer timer(run, 50);
        std::vector<long long> at;
        long long stallEnd = -1;
        timer.onTimer = [&] {
            at.push_back(tk::RealClock::monotonicNs());
            if (at.size() == 1) {
                busyFor(180 * kMs);
                stallEnd = tk::RealClock::monotonicNs();
                timer.setIntervalMs(50);
            }
            if (at.size() == 2)
                timer.setEnabled(false);
        };
        timer.setEnabled(true);
        QVERIFY(runUntil([&] { return at.size() >= 2; }));
        QVERIFY(at[1] >= stallEnd + 50 * kMs);
    }

    // A clock whose alarm cannot be set would stop every timer without a word; instead the
    // program ends with a message, as after any other fault, and nothing ticks behind it.
    void alarmThatCannotBeSetEndsTheProgram_data() {
        QTest::addColumn<bool>("alarmToBeHad");
        QTest::addColumn<QString>("message");
        // clang-format off
        QTest::newRow("refused by timerfd_settime") << true << "Cannot set the game's clock (timerfd_settime: ";
        QTest::newRow("no timerfd to be had") << false << "Cannot make the game's clock (timerfd_create: Too many open files)";
        // clang-format on
    }
    void alarmThatCannotBeSetEndsTheProgram() {
        QFETCH(bool, alarmToBeHad);
        QFETCH(QString, message);
        ReportingHost host(alarmToBeHad ? openPipeAsAlarm : openNoAlarm);
        tk::Run run{host};
        tk::Timer timer(run, 20);
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        run.handle([&] { timer.setEnabled(true); });
        if (pipeEnds[1] >= 0)
            ::close(pipeEnds[1]);
        pipeEnds[1] = -1;

        QVERIFY(run.ended());
        QCOMPARE(run.exitStatus(), 1);
        QCOMPARE(host.reports.size(), std::size_t{1});
        QVERIFY2(host.reports[0].starts_with(message.toStdString()), host.reports[0].c_str());
        timer.setIntervalMs(20);
        QTest::qWait(100);
        QCOMPARE(ticks, 0);
        QCOMPARE(host.reports.size(), std::size_t{1});
    }
};

QTEST_MAIN(RealClockTest)
#include "RealClockTest.moc"
