/*
 * Checks the ad settings record both as shipped and as parsed from small files written by the
 * test. The first test pins the values the game relies on; the second shows how missing and
 * mistyped members are treated.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/EngineFixture.h"
#include "game/ads/VornAdsBase.h"

namespace game::Vorn {
namespace {

using AdsSettingRecord = engine::testing::EngineFixture;

TEST_F(AdsSettingRecord, TheShippedRecordHoldsTheStartUpHoldAndTheIntervals) {
    auto setting = VornAdsBase::Setting();
    ASSERT_TRUE(setting);
    EXPECT_FLOAT_EQ(setting->appOpenAdsProtectionCd, 5.0f);
    EXPECT_FLOAT_EQ(setting->interstitialAdsCd, 30.0f);
    EXPECT_FLOAT_EQ(setting->forceAdsCd, 60.0f);
    EXPECT_FALSE(setting->topBanner);
    EXPECT_FALSE(setting->bannerId.empty());
    // A second call returns the same object, so the record is loaded once and then shared.
    EXPECT_EQ(VornAdsBase::Setting(), setting);
}

TEST_F(AdsSettingRecord, MissingMembersKeepDefaultsAndAWrongTypeRefusesTheRecord) {
    const auto root = dataDir() / "assets";
    std::filesystem::create_directories(root / "Vorn");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // they are loaded. The explicit 0 must be kept, not taken for a missing value.
    std::ofstream(root / "Vorn" / "Partial.json") << R"({"bannerId":"b","appOpenAdsProtectionCd":0})";
    std::ofstream(root / "Vorn" / "Broken.json") << R"({"forceAdsCd":"soon"})";
    const auto shipped = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    auto partial = engine::Resources::Load<AdsInfoSetting>("Vorn/Partial");
    auto broken = engine::Resources::Load<AdsInfoSetting>("Vorn/Broken");
    // Restored before the ASSERT, which would leave the test early and skip it.
    engine::Resources::SetRoot(shipped);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->bannerId, "b");
    EXPECT_FLOAT_EQ(partial->appOpenAdsProtectionCd, 0.0f);
    EXPECT_FLOAT_EQ(partial->forceAdsCd, 60.0f);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(LogContains("forceAdsCd", engine::LogKind::Error));
}

}  // namespace
}  // namespace game::Vorn
