/*
 * Checks the analytics events a play session sends, and how the revenue bridge passes ad revenue
 * on. The fixture starts the engine, puts in a device with a standing clock, and reads back what
 * the local analytics service recorded as short text lines. Session tests drive the manager
 * component through frames, pauses and shutdown; the others call the static logging functions
 * directly and need no manager. The revenue tests install a recording tracker before they
 * initialise the bridge.
 */
#include <gtest/gtest.h>

#include "StillDevice.h"
#include "engine/scene/Object.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/RecordedRevenueTracker.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"
#include "game/ads/RevenueBridge.h"
#include "game/ads/VornAnalytics.h"
#include "game/ads/VornAnalyticsManager.h"

namespace game {
namespace {

class AnalyticsSession : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        // The engine has to be running first, because it takes ownership of the device facts;
        // platform is only a borrowed pointer through which a test changes them.
        EngineFixture::SetUp();
        platform = testing::InstallStillDevice();
    }

    // The cast is unchecked, so it holds only while the installed analytics service is a
    // LocalAnalytics.
    engine::LocalAnalytics& analytics() { return static_cast<engine::LocalAnalytics&>(engine::Services::Analytics()); }

    // Each event as "type" or "type id" or "type id value".
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& event : analytics().Events()) {
            std::string line = event.value("type", "");
            if (event.contains("id")) line += " " + event.value("id", "");
            // The cast drops the fraction, so a play time of 12.5 s reads as "12" and the expected
            // lines need no decimals.
            if (event.contains("value")) line += " " + std::to_string(static_cast<long long>(event["value"].get<double>()));
            sent.push_back(line);
        }
        return sent;
    }

    void MakeManager() { Make("VornAnalyticsManager")->AddComponent<Vorn::VornAnalyticsManager>(); }

    engine::FixedPlatformInfo* platform = nullptr;
};

// Reachability is set before the manager exists, so its first frame already sees the device
// offline. The full list is compared, which also fixes the order: session start, network, time.
TEST_F(AnalyticsSession, OpensASessionAndReportsTheNetworkAndTheTimeOnTheFirstFrame) {
    platform->reachability = engine::NetworkReachability::NotReachable;
    MakeManager();
    Step();
    const std::vector<std::string> expected{"session_start", "design NoInternet",
                                            "design TimeStamp " + std::to_string(VornAnalytics::LocalTimestamp())};
    EXPECT_EQ(Sent(), expected);
}

// A pause then the quit are one stretch of play: "Playtime" and the session's end go out once.
TEST_F(AnalyticsSession, PauseThenQuitEndsTheSessionOnce) {
    MakeManager();
    // 50 frames of 0.25 s give 12.5 s of play. The pause already reports it, so the quit that
    // follows must add neither a second "Playtime" nor a second end.
    RunFor(12.5, 0.25);
    engine().Pause(true);
    engine().Shutdown();
    const auto sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "design Playtime 12"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "session_end"), 1);
}

TEST_F(AnalyticsSession, EachStretchBetweenPausesIsItsOwnSession) {
    MakeManager();
    RunFor(3.0, 0.25);
    engine().Pause(true);
    engine().Pause(false);
    RunFor(4.0, 0.25);
    engine().Shutdown();
    // "Playtime" is not counted from the session's own start: the second stretch lasts 4 s but
    // reports 3 + 4 = 7.
    const std::vector<std::string> sessions{"session_start", "design Playtime 3", "session_end", "session_start",
                                            "design Playtime 7", "session_end"};
    std::vector<std::string> seen;
    // rfind with position 0 is a starts-with test; it leaves out the network and time events,
    // which are not the subject here.
    for (const auto& line : Sent())
        if (line.rfind("session", 0) == 0 || line.rfind("design Playtime", 0) == 0) seen.push_back(line);
    EXPECT_EQ(seen, sessions);
}

struct NetworkCase {
    engine::NetworkReachability reachability;
    const char* event;
};

TEST_F(AnalyticsSession, TheNetworkTypeNamesHowTheDeviceReachesTheInternet) {
    for (const NetworkCase& c : {NetworkCase{engine::NetworkReachability::NotReachable, "NoInternet"},
                                 NetworkCase{engine::NetworkReachability::ReachableViaCarrierDataNetwork, "CellularData"},
                                 NetworkCase{engine::NetworkReachability::ReachableViaLocalAreaNetwork, "Wi-Fi"}}) {
        platform->reachability = c.reachability;
        VornAnalytics::LogNetworkType();
        EXPECT_EQ(Sent().back(), std::string("design ") + c.event);
        EXPECT_TRUE(LogContains(c.event, engine::LogKind::Info));
    }
}

TEST_F(AnalyticsSession, TheTimeStampCountsTheDevicesLocalClock) {
    // The clock stands at 1780272000 s; the offset of 8 h adds 28800, so the local count is
    // 1780300800.
    const auto utc = std::chrono::duration_cast<std::chrono::seconds>(platform->now.time_since_epoch()).count();
    platform->utcOffset = std::chrono::hours(8);
    VornAnalytics::LogTimestamp();
    EXPECT_EQ(VornAnalytics::LocalTimestamp(), utc + 8 * 3600);
    // The event carries a float, whose steps at this size are 128 s. 1780300800 is a multiple of
    // 128 and so survives exactly; other clock times could be rounded.
    EXPECT_EQ(analytics().Events().back()["value"].get<double>(), static_cast<float>(utc + 8 * 3600));
    EXPECT_TRUE(LogContains("当前时间戳: " + std::to_string(utc + 8 * 3600), engine::LogKind::Info));
}

TEST_F(AnalyticsSession, DesignEventIdsJoinTheirPartsWithColons) {
    VornAnalytics::DesignEvent("a", "b");
    VornAnalytics::DesignEvent("Level", "Start", "3");
    // The last argument is a number, not a fifth kind of id part: it becomes the event's value and
    // stays out of the colon-joined id.
    VornAnalytics::DesignEvent("Money", "Spend", "Bus", 1000.0f);
    VornAnalytics::DesignEvent("x", "x", "x", "x", "x");
    const std::vector<std::string> expected{"design a:b", "design Level:Start:3", "design Money:Spend:Bus 1000",
                                            "design x:x:x:x:x"};
    EXPECT_EQ(Sent(), expected);
}

TEST(AnalyticsNames, EachValueIsNamedAndAnUnnamedOneGivesItsNumber) {
    EXPECT_EQ(VornAnalytics::GetCurrencyName(AnalyticsCurrency::Coin), "Coin");
    EXPECT_EQ(VornAnalytics::GetCurrencyName(AnalyticsCurrency::Flower), "Flower");
    EXPECT_EQ(VornAnalytics::GetItemName(AnalyticsItemType::Item001), "Item001");
    EXPECT_EQ(VornAnalytics::GetItemName(AnalyticsItemType::Item011), "Item011");
    EXPECT_EQ(VornAnalytics::GetSourceName(AnalyticsSource::DailyReward), "DailyReward");
    EXPECT_EQ(VornAnalytics::GetSourceName(AnalyticsSource::TreasureReward), "TreasureReward");
    EXPECT_EQ(VornAnalytics::GetSourceName(AnalyticsSource::Upgrade), "Upgrade");
    EXPECT_EQ(VornAnalytics::GetSourceName(AnalyticsSource::Use), "Use");
    EXPECT_EQ(VornAnalytics::GetSourceName(static_cast<AnalyticsSource>(50)), "50");
}

TEST_F(AnalyticsSession, TheRevenueBridgeSendsUsdAsMicroUsdAndOtherCodesAsTheyAre) {
    // Must come before InitRevenueBridge: on the fixture's default platform the bridge stays empty
    // and no report would reach the tracker.
    platform->platform = engine::RuntimePlatform::Android;
    auto& tracker = engine::Services::Install(std::make_shared<engine::RecordedRevenueTracker>());
    RevenueBridge::InitRevenueBridge();
    RevenueBridge::TrackAdRevenue("app", "id", 1500, "USD");
    // The code is matched by exact case: "USD" turns into "Micro_USD", while "usd" passes through
    // like a foreign currency.
    RevenueBridge::TrackAdRevenue("app", "id", 1500, "usd");
    RevenueBridge::TrackAdRevenue("app", "id", 1500, "EUR");
    const auto reports = tracker.Reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].currencyCode, "Micro_USD");
    EXPECT_EQ(reports[1].currencyCode, "usd");
    EXPECT_EQ(reports[2].currencyCode, "EUR");
}

TEST_F(AnalyticsSession, OffThePhoneTheBridgeStaysEmptyAndReportsAreDropped) {
    auto& tracker = engine::Services::Install(std::make_shared<engine::RecordedRevenueTracker>());
    RevenueBridge::InitRevenueBridge();
    EXPECT_EQ(RevenueBridge::TrackingBridge(), nullptr);
    // With no bridge the call returns quietly: nothing is recorded, and no error is logged either.
    RevenueBridge::TrackAdRevenue("app", "id", 1500, "USD");
    EXPECT_TRUE(tracker.Reports().empty());
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 0);
}

}  // namespace
}  // namespace game
