#include <gtest/gtest.h>

#include "engine/services/Attribution.h"
#include "engine/services/AttributionStarter.h"
#include "engine/services/RecordedHaptics.h"
#include "engine/services/RecordedRevenueTracker.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/ScriptedAdvertisingId.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using PlatformStandIns = testing::EngineFixture;

TEST_F(PlatformStandIns, HapticsAreRecordedWithAmplitudesClampedAndLogged) {
    auto& haptics = static_cast<RecordedHaptics&>(Services::Haptics());
    haptics.PlayConstant(0.5f, 0.3f, 0.2f);
    haptics.PlayEmphasis(1.5f, 0.7f);
    haptics.PlayConstant(-0.25f, 0.1f, 0.1f);
    const auto plays = haptics.Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].kind, RecordedHaptics::Kind::Constant);
    EXPECT_FLOAT_EQ(plays[0].amplitude, 0.5f);
    EXPECT_FLOAT_EQ(plays[0].durationSeconds, 0.2f);
    EXPECT_EQ(plays[1].kind, RecordedHaptics::Kind::Emphasis);
    EXPECT_FLOAT_EQ(plays[1].amplitude, 1.0f);
    EXPECT_FLOAT_EQ(plays[1].frequency, 0.7f);
    EXPECT_FLOAT_EQ(plays[2].amplitude, 0.0f);
    // One warning for 1.5, clamped to 1, and one for -0.25, clamped to 0; the amplitude of 0.5 is
    // in range and logs nothing.
    EXPECT_EQ(CountLogged(LogKind::Warning), 2);
}

TEST_F(PlatformStandIns, TheAdvertisingIdGivesTheScriptedAnswersThenNoRecord) {
    auto& id = Services::Install(std::make_shared<ScriptedAdvertisingId>());
    id.Script(AdvertisingIdResult::Record("38400000-8cf0-11bd-b23e-10b96e40000d"));
    id.Script(AdvertisingIdResult::Record(""));
    // A record may come without an id. That outcome is still Record, so callers have to look at
    // the id separately from the outcome.
    id.Script(AdvertisingIdResult::Record(std::nullopt));
    id.Script(AdvertisingIdResult::Error("service unavailable"));
    auto& client = Services::AdvertisingId();
    EXPECT_EQ(client.GetAdvertisingIdInfo().id, "38400000-8cf0-11bd-b23e-10b96e40000d");
    EXPECT_EQ(client.GetAdvertisingIdInfo().id, "");
    auto absent = client.GetAdvertisingIdInfo();
    EXPECT_EQ(absent.outcome, AdvertisingIdResult::Outcome::Record);
    EXPECT_FALSE(absent.id);
    auto failed = client.GetAdvertisingIdInfo();
    EXPECT_EQ(failed.outcome, AdvertisingIdResult::Outcome::Error);
    EXPECT_EQ(failed.error, "service unavailable");
    EXPECT_EQ(client.GetAdvertisingIdInfo().outcome, AdvertisingIdResult::Outcome::NoRecord);
    // The fifth request found the script used up and got NoRecord, but it is counted like the
    // others.
    EXPECT_EQ(id.Requests(), 5);
    // Searches for the first block of the id, so that even a shortened id in the log would be
    // caught.
    for (const auto& line : Logged()) EXPECT_EQ(line.text.find("38400000"), std::string::npos);
}

TEST_F(PlatformStandIns, TheRevenueBridgeIsAbsentHereAndARecordedOneKeepsTheReports) {
    // Unlike the other services used here, this one is absent until installed, hence the null
    // check before the arrow call below.
    EXPECT_FALSE(Services::RevenueTracking());
    auto& recorded = Services::Install(std::make_shared<RecordedRevenueTracker>());
    Services::RevenueTracking()->TrackAdExposeRevenue("app", "device-id", 1500, "Micro_USD");
    ASSERT_EQ(recorded.Reports().size(), 1u);
    EXPECT_EQ(recorded.Reports()[0].revenueMicros, 1500);
    EXPECT_EQ(recorded.Reports()[0].currencyCode, "Micro_USD");
    EXPECT_TRUE(Logged().empty()) << "nothing about a report, and never the id, reaches the log";
}

TEST_F(PlatformStandIns, TheStarterComponentStartsAttributionWhichWritesLinesToTheStaticLog) {
    // The log is static and may already hold text from earlier in the process, so only what
    // follows this length is examined.
    const std::size_t before = Attribution::LogLength();
    Make("attribution")->AddComponent<AttributionStarter>();
    // No frame has been stepped: adding the component is enough to start attribution.
    EXPECT_TRUE(Attribution::IsStarted());
    const std::string text = Attribution::LogText();
    ASSERT_GT(text.size(), before);
    const std::string added = text.substr(before);
    EXPECT_EQ(added.back(), '\n');
    EXPECT_NE(added.find("attribution: "), std::string::npos);

    Attribution::AppendLog("from the wrapper");
    // The line break is added by AppendLog, not by the caller.
    EXPECT_EQ(Attribution::LogText().substr(text.size()), "from the wrapper\n");
}

TEST_F(PlatformStandIns, AnInstalledServiceReplacesTheCurrentOneAndTheOldOneStops) {
    auto& first = Services::Install(std::make_shared<ScriptedAdNetwork>());
    // The delay keeps this load pending while the network is replaced; running 2.0 seconds later
    // goes well past the moment it was due.
    first.Script(AdFormat::Interstitial, AdLoadOutcome::Fill("never delivered").After(1.0));
    bool heard = false;
    first.LoadInterstitial("i", [&](auto, auto) { heard = true; });
    auto& second = Services::Install(std::make_shared<ScriptedAdNetwork>());
    EXPECT_EQ(&Services::Ads(), &second);
    RunFor(2.0);
    EXPECT_FALSE(heard) << "a replaced network delivers nothing more";
}

}  // namespace
}  // namespace engine
