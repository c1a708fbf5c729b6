/*
 * Checks that random draws stay in their range, that integer ranges reach each allowed value, and
 * that a seed fixes the sequence.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

TEST(Random, InclusiveRangeReachesBothEndsAndNothingElse) {
    Random r(7);
    std::set<int> seen;
    // With 2000 draws over 6 values, missing one by chance is next to impossible, and the fixed
    // seed makes each run alike.
    for (int i = 0; i < 2000; ++i) {
        int v = r.rangeInclusive(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 6u);
    std::set<int> exclusive;
    for (int i = 0; i < 500; ++i) exclusive.insert(r.rangeExclusive(0, 3));
    EXPECT_EQ(exclusive, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(r.rangeInclusive(4, 4), 4);
}

TEST(Random, FloatRangeStaysInside) {
    Random r(1);
    for (int i = 0; i < 2000; ++i) {
        float v = r.range(-36.0f, -5.0f);
        ASSERT_GE(v, -36.0f);
        ASSERT_LE(v, -5.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int va = a.rangeInclusive(0, 31);
        EXPECT_EQ(va, b.rangeInclusive(0, 31));
        // Two seeds may well agree on single draws from 32 values, so one difference in 100 is
        // enough.
        differs |= va != c.rangeInclusive(0, 31);
    }
    EXPECT_TRUE(differs);
}
