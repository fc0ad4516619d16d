// The host's random fractions: a fixed sequence, the same in every run and on every host, each in
// [0, 1). Its first values are pinned, so that a change of generator or seed cannot pass unseen.
// A test may seed a host with another seed, which gives that seed's sequence.
#include <QTest>

#include "toolkit/Host.h"
#include "toolkit/TestHost.h"

class RandomTest : public QObject {
    Q_OBJECT

private slots:
    void firstFractions() {
        tk::RandomFraction random;
        const float expected[] = {0.8794664144515991f, 0.545325517654419f, 0.3940688967704773f, 0.00035512447357177734f,
                                  0.9479634165763855f};
        for (const float fraction : expected)
            QCOMPARE(random.next(), fraction);
    }

    // Each host has its own sequence from the same seed: a second program starts it afresh.
    void everyHostStartsAtTheSeed() {
        tk::TestHost first("/games/pet");
        first.randomFraction();
        first.randomFraction();
        tk::TestHost second("/games/pet");
        QCOMPARE(second.randomFraction(), 0.8794664144515991f);
        QCOMPARE(first.randomFraction(), 0.3940688967704773f);
    }

    // A host seeded by a test gives its seed's sequence from the start; 0, which xorshift never
    // leaves, is the game's fixed seed.
    void seededHostGivesItsSeedsSequence_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<quint32>("sequenceOf");
        QTest::newRow("another seed") << quint32(12345) << quint32(12345);
        QTest::newRow("the fixed seed given")
            << quint32(tk::RandomFraction::kFixedSeed) << quint32(tk::RandomFraction::kFixedSeed);
        QTest::newRow("zero") << quint32(0) << quint32(tk::RandomFraction::kFixedSeed);
    }
    void seededHostGivesItsSeedsSequence() {
        QFETCH(quint32, seed);
        QFETCH(quint32, sequenceOf);
        tk::TestHost host("/games/pet", seed);
        tk::RandomFraction expected(sequenceOf);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(host.randomFraction(), expected.next());
    }

    void fractionsStayBelowOne() {
        tk::RandomFraction random;
        for (int i = 0; i < 100000; ++i) {
            const float fraction = random.next();
            QVERIFY(fraction >= 0.0f && fraction < 1.0f);
        }
    }
};

QTEST_MAIN(RandomTest)
#include "RandomTest.moc"
