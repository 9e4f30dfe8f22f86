/*
 * Draws from the static random generator and checks its sequence and its ranges. The generator's
 * state is shared by the whole process, so each test seeds it first; its draws then don't depend
 * on which tests ran before.
 */
#include <gtest/gtest.h>

#include <climits>

#include <glm/geometric.hpp>

#include "engine/platform/Random.h"

namespace engine {
namespace {

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::RangeInclusive(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::RangeInclusive(0, 1000), first[i]);
}

TEST(RandomTest, IntegerRangesReachBothBoundsAndNothingOutside) {
    Random::Seed(1);
    struct Case {
        int min, max;
    };
    // The last two cases are the odd ones: equal bounds allow a single value, and reversed bounds
    // count as the same range, so {7, 2} must give 2 to 7.
    for (Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 5}, Case{7, 2}}) {
        const int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        bool sawLo = false, sawHi = false;
        // The widest case has seven values, so 2000 draws all but surely hit both ends.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::RangeInclusive(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            sawLo |= v == lo;
            sawHi |= v == hi;
        }
        EXPECT_TRUE(sawLo && sawHi) << c.min << ".." << c.max;
    }
    // The widest range does not overflow.
    const int v = Random::RangeInclusive(INT_MIN, INT_MAX);
    (void)v;
}

TEST(RandomTest, FloatRangesStayInsideAndPointsInsideTheUnitSphere) {
    Random::Seed(2);
    for (int i = 0; i < 5000; ++i) {
        const float f = Random::RangeInclusive(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // The small margin allows for rounding in the computed length.
        ASSERT_LE(glm::length(Random::InsideUnitSphere()), 1.0f + 1e-6f);
    }
    EXPECT_EQ(Random::RangeInclusive(4.0f, 4.0f), 4.0f);
}

}  // namespace
}  // namespace engine
