/*
 * Compares the shared number formatting, burst delays and economy tables with fixed expected
 * values. The formatting tests first install platform facts with a chosen decimal separator,
 * because the short forms read it from the platform; the other tests call the functions or read
 * the tables directly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/platform/FixedPlatformInfo.h"
#include "engine/platform/Platform.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/GameConstants.h"

namespace game {
namespace {

struct FormatCase {
    int n;
    const char* text;
    // GoogleTest finds this function by argument lookup and uses it to show a failing case as
    // readable text instead of raw bytes.
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.n << " -> \"" << c.text << '"'; }
};

// The short forms read the device's decimal separator, so each test sets the device's own: the
// machine running the tests may use either.
class FormatNumberTest : public engine::testing::EngineFixture {
protected:
    static void UseSeparator(char separator) {
        auto facts = std::make_unique<engine::FixedPlatformInfo>();
        facts->decimalSeparator = separator;
        engine::Platform::Install(std::move(facts));
    }
};

// Each case runs as a test of its own, with a fresh fixture.
class FormatNumberTable : public FormatNumberTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatNumberTable, GivesTheShortMoneyText) {
    UseSeparator('.');
    EXPECT_EQ(GameConstants::FormatNumber(GetParam().n), GetParam().text);
}

// Below 10000 the number is written out; from there it is divided and given one decimal, with
// halves going up: 10250 is 10.25, hence 10.3k. The suffix is chosen before rounding, so 999999
// stays in thousands as 1000.0k. Negative numbers are never shortened, and INT_MAX gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberTable,
                         ::testing::Values(FormatCase{0, "0"}, FormatCase{9999, "9999"}, FormatCase{10000, "10.0k"},
                                           FormatCase{12345, "12.3k"}, FormatCase{10250, "10.3k"},
                                           FormatCase{999999, "1000.0k"}, FormatCase{1000000, "1.0m"},
                                           FormatCase{1250000, "1.3m"}, FormatCase{999999999, "1000.0m"},
                                           FormatCase{1000000000, "1.0g"}, FormatCase{2147483646, "2.1g"},
                                           FormatCase{INT_MAX, ""}, FormatCase{-20000, "-20000"},
                                           FormatCase{INT_MIN, "-2147483648"}),
                         [](const auto& info) {
                             // Widened first because -INT_MIN does not fit an int. Test names may
                             // not hold a minus sign, so the sign becomes a word: -20000 is named
                             // Minus20000.
                             const long long n = info.param.n;
                             return (n < 0 ? "Minus" : "Of") + std::to_string(n < 0 ? -n : n);
                         });

using FormatNumberSeparator = FormatNumberTest;

TEST_F(FormatNumberSeparator, TheShortFormsUseTheDevicesDecimalSeparator) {
    UseSeparator(',');
    EXPECT_EQ(GameConstants::FormatNumber(12345), "12,3k");
    EXPECT_EQ(GameConstants::FormatNumber(2147483646), "2,1g");
    // No decimals, so no separator either.
    EXPECT_EQ(GameConstants::FormatNumber(9999), "9999");
}

using BurstDelays = engine::testing::EngineFixture;

TEST_F(BurstDelays, RampForTheFirstTwentyBillsThenRandomWithinBounds) {
    EXPECT_FLOAT_EQ(GameConstants::BurstDelay(0), 0.2f);
    // Both ends fit a rise of 0.05 s per bill: 0.2 + 19 * 0.05 = 1.15.
    EXPECT_FLOAT_EQ(GameConstants::BurstDelay(19), 1.15f);
    // From bill 20 on the delay is random, so 180 draws are held to the bounds and not to exact
    // values.
    for (int i = 20; i < 200; ++i) {
        const float d = GameConstants::BurstDelay(i);
        EXPECT_GE(d, 0.2f);
        EXPECT_LE(d, 1.0f);
    }
}

TEST(FacilityPathType, EntryGateBalloonStoreAndRides) {
    // Indexes 0 and 3 have types of their own, while 1, 2 and 13 share type 2.
    EXPECT_EQ(GameConstants::FacilityPathType(0), 1);
    EXPECT_EQ(GameConstants::FacilityPathType(1), 2);
    EXPECT_EQ(GameConstants::FacilityPathType(2), 2);
    EXPECT_EQ(GameConstants::FacilityPathType(3), 4);
    EXPECT_EQ(GameConstants::FacilityPathType(13), 2);
}

TEST(GameConstantsTables, SpotChecksOfTheEconomy) {
    // Samples from the start, middle and end of the tables, so that a dropped or shifted row is
    // likely to show.
    EXPECT_EQ(GameConstants::unlockPrice[0][0], 50);
    EXPECT_EQ(GameConstants::unlockPrice[13][2], 6730000);
    EXPECT_EQ(GameConstants::staffPrice[10][2], 224000);
    EXPECT_EQ(GameConstants::staffPrice[3][1], 0);
    EXPECT_EQ(GameConstants::ticketBills[13], 30);
    EXPECT_FLOAT_EQ(GameConstants::playSeconds[2], 10.0f);
    EXPECT_EQ(GameConstants::unlockSequence.front(), (std::pair{-1, 0}));
    EXPECT_EQ(GameConstants::unlockSequence.back(), (std::pair{2, 1}));
}

}  // namespace
}  // namespace game
