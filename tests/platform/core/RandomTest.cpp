/*
 * Pins down the random generator's contract: equal seeds give equal sequences, whole-number ranges
 * leave out their upper bound, and float ranges may touch both ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

namespace {

TEST(RandomTest, SameSeedRepeatsTheSequence) {
    engine::Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(a.Range(0.0f, 1.0f), b.Range(0.0f, 1.0f));
}

TEST(RandomTest, WholeNumbersExcludeTheUpperBoundAndCoverTheRest) {
    engine::Random random(7);
    std::set<int> seen;
    // With 2000 draws over five values a missing one is practically impossible, and the fixed seed
    // makes every run draw the same numbers.
    for (int i = 0; i < 2000; ++i)
        seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range answers its lower bound";
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(RandomTest, FloatsStayInsideTheClosedRange) {
    engine::Random random(3);
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-1.5f, 2.5f);
        EXPECT_GE(value, -1.5f);
        EXPECT_LE(value, 2.5f);
    }
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
}

}  // namespace
