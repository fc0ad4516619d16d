// The timer rules the game's rhythm rests on, on the virtual clock: a new interval restarts the
// countdown, enabling a running timer changes nothing, and due ticks fire in time order, ties in
// the order the timers were armed.
#include <QTest>

#include <string>
#include <vector>

#include "toolkit/TestHost.h"
#include "toolkit/Timer.h"

// Checks when timers fire by moving a virtual clock by hand, so no test waits on real time. Each
// timer test builds its own rig, arms timers with setEnabled, advances the clock and compares the
// log with the expected ticks. An entry made by the rig's default handler holds the timer's name
// and the virtual time of its tick, so one comparison covers order, count and moment. The last
// test needs no timer and compares two hosts' random numbers.
class ClockTest : public QObject {
    Q_OBJECT

    struct Rig {
        // Members are built in this order and destroyed in reverse: run needs host, and the
        // timers, declared last, go before the run they were built on.
        tk::TestHost host{"/games/pet"};
        tk::Run run{host};
        std::vector<std::string> log;
        tk::Timer& add(const std::string& name, int intervalMs) {
            // Held by pointer so that references handed out earlier stay valid when the vector
            // grows.
            timers.push_back(std::make_unique<tk::Timer>(run, intervalMs));
            tk::Timer& t = *timers.back();
            t.onTimer = [this, name] { log.push_back(name + "@" + std::to_string(host.clock().nowMs())); };
            return t;
        }
        std::vector<std::unique_ptr<tk::Timer>> timers;
    };

private slots:
    void ticksOncePerInterval() {
        Rig rig;
        rig.add("a", 200).setEnabled(true);
        rig.host.clock().advance(1000);
        QCOMPARE(rig.log, (std::vector<std::string>{"a@200", "a@400", "a@600", "a@800", "a@1000"}));
    }

    void newIntervalRestartsCountdown() {
        Rig rig;
        tk::Timer& t = rig.add("a", 200);
        t.setEnabled(true);
        rig.host.clock().advance(150);
        t.setIntervalMs(1000);
        rig.host.clock().advance(1200);
        // Retimed at 150, it is due at 150 + 1000 = 1150; the clock stops at 1350, before a second
        // tick.
        QCOMPARE(rig.log, (std::vector<std::string>{"a@1150"}));
    }

    void enablingRunningTimerChangesNothing() {
        Rig rig;
        tk::Timer& t = rig.add("a", 200);
        t.setEnabled(true);
        rig.host.clock().advance(150);
        t.setEnabled(true);
        rig.host.clock().advance(50);
        // Had the second call restarted the countdown, the tick would be due at 350 and the log
        // still empty at 200.
        QCOMPARE(rig.log, (std::vector<std::string>{"a@200"}));
    }

    void disabledTimerKeepsItsIntervalAndStartsAfresh() {
        Rig rig;
        tk::Timer& t = rig.add("a", 200);
        t.setEnabled(true);
        rig.host.clock().advance(100);
        t.setEnabled(false);
        t.setIntervalMs(300);
        rig.host.clock().advance(400);
        QVERIFY(rig.log.empty());
        t.setEnabled(true);
        rig.host.clock().advance(300);
        // Enabled again at 100 + 400 = 500, it ticks 300 later; the 100 ms run before the stop do
        // not count.
        QCOMPARE(rig.log, (std::vector<std::string>{"a@800"}));
    }

    void tiesFireInArmingOrder() {
        Rig rig;
        tk::Timer& late = rig.add("late", 100);
        tk::Timer& early = rig.add("early", 50);
        early.setEnabled(true);
        late.setEnabled(true);
        rig.host.clock().advance(100);
        // "late" was created first and "early" has already ticked once, yet at 100 "early" still
        // goes first: the order of the setEnabled calls decides.
        QCOMPARE(rig.log, (std::vector<std::string>{"early@50", "early@100", "late@100"}));
    }

    void handlerMayStopAnotherTimerDueAtTheSameTime() {
        Rig rig;
        tk::Timer& first = rig.add("first", 100);
        tk::Timer& second = rig.add("second", 100);
        first.onTimer = [&] {
            second.setEnabled(false);
            rig.log.push_back("first");
        };
        // Armed first so that its handler runs before the tick of "second" due at the same 100 ms.
        first.setEnabled(true);
        second.setEnabled(true);
        rig.host.clock().advance(100);
        QCOMPARE(rig.log, (std::vector<std::string>{"first"}));
    }

    void handlerRetimingItselfTakesEffectFromTheNextTick() {
        Rig rig;
        tk::Timer& t = rig.add("a", 200);
        t.onTimer = [&] {
            rig.log.push_back(std::to_string(rig.host.clock().nowMs()));
            t.setIntervalMs(1000);
        };
        t.setEnabled(true);
        rig.host.clock().advance(2200);
        QCOMPARE(rig.log, (std::vector<std::string>{"200", "1200", "2200"}));
    }

    void failureStopsEveryTimer() {
        Rig rig;
        tk::Timer& bad = rig.add("bad", 100);
        tk::Timer& other = rig.add("other", 100);
        bad.onTimer = [] { throw tk::Failure("Cannot load picture /x.bmp: file not found"); };
        bad.setEnabled(true);
        other.setEnabled(true);
        rig.host.clock().advance(1000);
        // The exception does not leave advance: it becomes one host message, and "bad" does not
        // tick again in the remaining 900 ms.
        QCOMPARE(rig.host.messages, (std::vector<std::string>{"Cannot load picture /x.bmp: file not found"}));
        QCOMPARE(rig.host.quitStatus, 1);
        // "other" was armed after "bad" and shares its due time: it never fires behind the message.
        QVERIFY(rig.log.empty());
    }

    void randomFractionsAreFixedAndBelowOne() {
        tk::TestHost a{"/"}, b{"/"};
        for (int i = 0; i < 10000; ++i) {
            const float r = a.randomFraction();
            QVERIFY(r >= 0.0f && r < 1.0f);
            // Drawing from both hosts in step shows that neither uses up the other's numbers.
            QCOMPARE(r, b.randomFraction());
        }
    }
};

QTEST_MAIN(ClockTest)
#include "ClockTest.moc"
