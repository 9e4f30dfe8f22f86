/*
 * Compares easing curves with known values inside the range and checks that they meet 0 and 1
 * exactly at the ends. The inner points come from a table and allow a small rounding error; the
 * ends allow none.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

class EaseValues : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheCurveAtKnownPoints) {
    const auto& c = GetParam();
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
}

// The expected values can be worked out by hand: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, OutCubic
// is 1 - 0.125 = 0.875, and InSine is 1 - cos(45 degrees), about 0.2929.
INSTANTIATE_TEST_SUITE_P(Curves, EaseValues,
                         ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f},
                                           EaseCase{Ease::InSine, 0.5f, 0.2928932f},
                                           EaseCase{Ease::OutSine, 0.5f, 0.7071068f},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                                           EaseCase{Ease::OutCubic, 0.5f, 0.875f},
                                           // out-back overshoots past 1 before settling
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::OutBack, 0.8f, 1.0464506f}));

TEST(EaseEnds, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Listed by hand, so a new curve is covered only once it is added here.
    for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::OutQuad, Ease::OutCubic,
                   Ease::OutBack}) {
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
    }
}

}  // namespace
}  // namespace engine
