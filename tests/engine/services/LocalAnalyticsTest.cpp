/*
 * Runs the analytics service against real files in the fixture's data directory. Events are held
 * in memory as they are sent and appended to a JSON lines file at the end of a frame or on quit,
 * so tests read Events() at once but call Step before reading the file. Remote values take the
 * other direction: the file has to exist before Initialize or FetchRemoteConfigs, and listeners
 * hear of it a frame later. The failure cases check that broken configuration or a failing disk
 * does not stop events from being recorded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/services/LocalAnalytics.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class LocalAnalyticsTest : public testing::EngineFixture {
protected:
    AnalyticsService& analytics() { return Services::Analytics(); }

    // Reads the file afresh on each call. A file that does not exist gives an empty list, because
    // the first getline fails; a half-written line makes the parser throw, which fails the test.
    std::vector<nlohmann::json> FileLines() {
        std::ifstream in(dataDir() / LocalAnalytics::kFileName);
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    void WriteRemote(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the service reads it. Earlier content is replaced.
        std::ofstream(dataDir() / RemoteConfigFile::kFileName) << text;
    }
};

TEST_F(LocalAnalyticsTest, EventsReachTheJsonLinesFileInTheOrderSentAtTheEndOfTheFrame) {
    analytics().Initialize();
    analytics().StartSession();
    analytics().DesignEvent("NoInternet");
    analytics().DesignEvent("TimeStamp", 1700000000.0f);
    analytics().AdEvent(AnalyticsAdAction::FailedShow, AnalyticsAdType::RewardedVideo, "adnet", "Revive");
    analytics().EndSession();
    EXPECT_TRUE(FileLines().empty()) << "written at the end of the frame, not on every call";
    Step();

    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["type"], "session_start");
    // Comparing the whole object also proves that an event sent without a value has no "value"
    // key.
    EXPECT_EQ(lines[1], (nlohmann::json{{"type", "design"}, {"id", "NoInternet"}}));
    EXPECT_EQ(lines[2]["id"], "TimeStamp");
    // Floats of this size are 128 apart, and 1700000000 is 128 times 13281250, so the timestamp
    // passes through a float unchanged.
    EXPECT_FLOAT_EQ(lines[2]["value"].get<float>(), 1700000000.0f);
    EXPECT_EQ(lines[3], (nlohmann::json{{"type", "ad"},
                                        {"action", "failed_show"},
                                        {"adType", "rewarded_video"},
                                        {"network", "adnet"},
                                        {"placement", "Revive"}}));
    EXPECT_EQ(lines[4]["type"], "session_end");
    EXPECT_EQ(lines, static_cast<LocalAnalytics&>(analytics()).Events()) << "memory and file agree";

    analytics().DesignEvent("Playtime", 12.0f);
    Restart();  // quit writes what the frame had not
    // Five old lines and one new one: the file is appended to, and a restart keeps what it held.
    ASSERT_EQ(FileLines().size(), 6u);
    EXPECT_EQ(FileLines()[5]["id"], "Playtime");
}

TEST_F(LocalAnalyticsTest, ASessionOpensAndClosesOnceWhateverTheNumberOfCalls) {
    analytics().StartSession();
    analytics().StartSession();
    analytics().EndSession();
    analytics().EndSession();
    analytics().StartSession();
    // Five calls leave three events: the second start and the second end find nothing to change.
    // No Step is needed, since this reads memory and not the file.
    const auto events = static_cast<LocalAnalytics&>(analytics()).Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["type"], "session_start");
    EXPECT_EQ(events[1]["type"], "session_end");
    EXPECT_EQ(events[2]["type"], "session_start");
}

TEST_F(LocalAnalyticsTest, RemoteValuesComeFromTheFileAndAreAnnouncedOnceTheFrameAfterInitialising) {
    // Scalars of any of these types are read back as text: "45.5" stays as it is, 90 becomes "90"
    // and true becomes "true". An object has no such text form, so asking for "nested" gives the
    // caller's default and a warning.
    WriteRemote(R"({"INTER_ADS": "45.5", "FORCE_ADS": 90, "flag": true, "nested": {"x": 1}})");
    int updates = 0;
    analytics().OnRemoteConfigsUpdated().Add([&] { ++updates; });
    analytics().Initialize();
    analytics().Initialize();
    analytics().Initialize();
    EXPECT_EQ(updates, 0) << "announced later, so a caller can subscribe after initialising";
    Step();
    EXPECT_EQ(updates, 1);
    Step(3);
    EXPECT_EQ(updates, 1) << "initialising again does nothing";
    EXPECT_EQ(analytics().GetRemoteConfigsValueAsString("INTER_ADS", "30"), "45.5");
    EXPECT_EQ(analytics().GetRemoteConfigsValueAsString("FORCE_ADS", "60"), "90");
    EXPECT_EQ(analytics().GetRemoteConfigsValueAsString("flag", ""), "true");
    EXPECT_EQ(analytics().GetRemoteConfigsValueAsString("START_ADS_LV", "3"), "3");
    EXPECT_EQ(analytics().GetRemoteConfigsValueAsString("nested", "none"), "none");
    EXPECT_TRUE(LogContains("nested", LogKind::Warning));
}

// One bad state of the remote file and the log kind it should cause. A missing file is ordinary
// and only Info, while content that cannot be used is an Error. GoogleTest finds PrintTo by
// argument lookup and prints the name in place of raw bytes.
struct BrokenRemote {
    const char* name;
    const char* text;  // nullptr: no file
    LogKind logged;
    friend void PrintTo(const BrokenRemote& b, std::ostream* os) { *os << b.name; }
};

class BrokenRemoteFile : public LocalAnalyticsTest, public ::testing::WithParamInterface<BrokenRemote> {};

TEST_P(BrokenRemoteFile, GivesTheDefaultsLogsAndAnnouncesNothing) {
    if (GetParam().text) WriteRemote(GetParam().text);
    int updates = 0;
    analytics().OnRemoteConfigsUpdated().Add([&] { ++updates; });
    analytics().Initialize();
    Step(2);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(analytics().GetRemoteConfigsValueAsString("AFK_ADS", "30"), "30");
    EXPECT_TRUE(LogContains("remote configuration", GetParam().logged));
    analytics().DesignEvent("still works");
    // The count of one also shows that initialising records no event of its own.
    EXPECT_EQ(static_cast<LocalAnalytics&>(analytics()).Events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenRemoteFile,
                         ::testing::Values(BrokenRemote{"Missing", nullptr, LogKind::Info},
                                           BrokenRemote{"NotJson", "{\"INTER_ADS\": ", LogKind::Error},
                                           BrokenRemote{"NotAnObject", "[1, 2, 3]", LogKind::Error}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAnalyticsTest, AFreshFetchReadsTheFileAgain) {
    auto& local = static_cast<LocalAnalytics&>(analytics());
    // Initialises while there is no file and lets that frame pass. The listener is added
    // afterwards, so the single update counted below can only come from the fetch.
    local.Initialize();
    Step();
    WriteRemote(R"({"INTER_ADS": "10"})");
    int updates = 0;
    local.OnRemoteConfigsUpdated().Add([&] { ++updates; });
    local.FetchRemoteConfigs();
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(local.GetRemoteConfigsValueAsString("INTER_ADS", "30"), "10");
}

TEST_F(LocalAnalyticsTest, TheRevenueListenerReportsEveryPaidEventOfTheAd) {
    auto& ads = Services::Install(std::make_shared<ScriptedAdNetwork>());
    // The paid events are part of the fill, so the banner raises them on loading, without a show
    // call.
    ads.Script(AdFormat::Banner, AdLoadOutcome::Fill("b", {AdStep::Paid(1234, "USD"), AdStep::Paid(99, "JPY")}));
    auto banner = ads.CreateBanner("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    // Has to come before LoadAd, or the paid events would be raised with nobody listening.
    analytics().ListenForAdRevenue(banner, "banner-unit");
    banner->LoadAd();
    Step();
    const auto events = static_cast<LocalAnalytics&>(analytics()).Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (nlohmann::json{{"type", "ad_revenue"},
                                         {"format", "Banner"},
                                         {"adUnitId", "banner-unit"},
                                         {"valueMicros", 1234},
                                         {"currency", "USD"}}));
    EXPECT_EQ(events[1]["currency"], "JPY");
}

TEST_F(LocalAnalyticsTest, AFailingDiskIsLoggedOnceAndTheEventsReachItWhenItWorksAgain) {
    files().failWrites = true;
    analytics().DesignEvent("a");
    Step();
    analytics().DesignEvent("b");
    Step();
    // Two frames failed to write, yet only the first failure is logged; otherwise a full disk
    // would add an error each frame.
    EXPECT_EQ(CountLogged(LogKind::Error), 1);
    files().failWrites = false;
    // No new event is sent here: the step alone retries the two that were kept, and they land in
    // sending order.
    Step();
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"], "a");
    EXPECT_EQ(lines[1]["id"], "b");
}

}  // namespace
}  // namespace engine
