// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include <array>
#include <limits>

#include "common/RandomSource.h"
#include "support/ScriptedRandom.h"

class TestRandomSource : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Lemire's reduction rejects exactly the low products below (2^32 mod n); words at the threshold
    // are taken, words just below it are drawn again.
    void rejectionThreshold() {
        const std::uint32_t n = 3;  // 2^32 mod 3 = 1: the word 0 is the only one rejected
        ScriptedRandom rejected({0u, 0x55555556u});
        QCOMPARE(rejected.below(n), 1u);  // 0x55555556 × 3 = 2^32 + 2: high word 1
        QCOMPARE(rejected.consumed, 2);

        ScriptedRandom accepted({0x55555556u});
        QCOMPARE(accepted.below(n), 1u);
        QCOMPARE(accepted.consumed, 1);

        const std::uint32_t big = 0x80000001u;  // threshold 2^32 mod n = 0x7FFFFFFF
        ScriptedRandom nearThreshold({1u, 0xFFFFFFFFu});
        // word 1: low product 0x80000001 >= threshold, accepted at once with high word 0
        QCOMPARE(nearThreshold.below(big), 0u);
        QCOMPARE(nearThreshold.consumed, 1);
        ScriptedRandom belowThreshold({2u, 0xFFFFFFFFu});
        // word 2: low product 2 < threshold: rejected; 0xFFFFFFFF gives 0x80000000
        QCOMPARE(belowThreshold.below(big), 0x80000000u);
        QCOMPARE(belowThreshold.consumed, 2);
    }

    void boundsAreRespected() {
        ScriptedRandom words({0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu});
        QCOMPARE(words.below(10), 9u);
        QCOMPARE(words.below(0), 0u);
        QCOMPARE(words.below64(std::uint64_t{1} << 40), (std::uint64_t{1} << 40) - 1);
    }

    void seededStreamIsReproducible() {
        auto a = ChaChaRandom::fromSeedText("classroom");
        auto b = ChaChaRandom::fromSeedText("classroom");
        auto c = ChaChaRandom::fromSeedText("other");
        bool differs = false;
        for (int i = 0; i < 5000; ++i) {  // crosses block boundaries
            const auto wa = a->nextWord();
            QCOMPARE(wa, b->nextWord());
            differs = differs || wa != c->nextWord();
        }
        QVERIFY(differs);
    }

    // The keyed stream that draw certificates are drawn again from never changes: ChaCha20 key stream
    // blocks (all-zero key here), block n under the little-endian nonce n, words little-endian.
    void keyedStreamIsFrozen() {
        auto rng = ChaChaRandom::fromKey(ChaChaRandom::Key{});
        QCOMPARE(rng->nextWord(), 0xade0b876u);
        QCOMPARE(rng->nextWord(), 0x903df1a0u);
        QCOMPARE(rng->nextWord64(), 0xe56a5d4028bd8653u);
        for (int i = 4; i < 1024; ++i)
            rng->nextWord();
        QCOMPARE(rng->nextWord(), 0xd6df3fefu);
        QCOMPARE(rng->nextWord(), 0xfb7815c6u);
    }

    // A coarse check that the whole pipeline is not grossly skewed: every face of a die turns up
    // roughly equally often (bounds far beyond sampling noise, so the test never flakes).
    void systemStreamCoversAllValues() {
        auto rng = ChaChaRandom::fromSystem();
        std::array<int, 6> counts{};
        for (int i = 0; i < 60000; ++i)
            ++counts[rng->below(6)];
        for (int count : counts)
            QVERIFY2(count > 8500 && count < 11500, qPrintable(QString::number(count)));
    }
};

QTEST_APPLESS_MAIN(TestRandomSource)
#include "test_random_source.moc"
