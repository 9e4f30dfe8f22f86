/*
 * Checks when interstitials may appear under the two pacing rules of the ads controller. The
 * normal rule shows an ad on request once more than INTER_ADS seconds have passed; the forced rule
 * counts park time and shows one by itself near the end of FORCE_ADS, after an on-screen
 * count-down. Both share the loop timer, which a shown ad sets back to zero. Remote values,
 * written to a file and fetched, replace the static limits while the game runs.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AdsContrFixture.h"
#include "engine/services/RemoteConfigFile.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// Frame times that add up exactly in floats, so a timer can stand exactly on its interval.
constexpr double kQuarter = 0.25;
constexpr double kSixtyFourth = 1.0 / 64.0;

class InterstitialPacing : public testing::AdsContrFixture {
protected:
    void SetUp() override {
        AdsContrFixture::SetUp();
        // The fills must be in place before a test boots the controller, because booting already
        // requests ads.
        FillEverything();
    }

    // Shows are counted by the controller's log line, so this text must match the logged one
    // exactly.
    int InterstitialsShown() const {
        return static_cast<int>(std::count_if(Logged().begin(), Logged().end(), [](const auto& line) {
            return line.text == "Showing interstitial ad.";
        }));
    }

    bool PanelShown() const { return controller->CountdownPanel() && controller->CountdownPanel()->ActiveSelf(); }

    // Finds the label by position, the second child of the panel's second child, so it depends on
    // the panel's layout. The panel must exist.
    std::string PanelText() const {
        return controller->CountdownPanel()->Child(1)->Child(1)->GetComponent<engine::Text>()->GetText();
    }

    // Park time in frames of 1/64 s.
    void InPark(double seconds) {
        AdsContr::ActiveParkTimer();
        // Adding 0.5 rounds to whole frames: 4.1 s is 262.4 frames and becomes 262. Repeated calls
        // continue the same count-down, since activating a running park timer does not restart it.
        Step(static_cast<int>(seconds * 64 + 0.5), kSixtyFourth);
    }

    void Remote(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the fetch reads it. The Step afterwards lets the controller take the values up.
        std::ofstream(dataDir() / engine::RemoteConfigFile::kFileName) << json;
        analytics().FetchRemoteConfigs();
        Step();
    }
};

TEST_F(InterstitialPacing, ANormalInterstitialNeedsMoreThanTheIntervalSinceTheLast) {
    AdsContr& contr = Boot();
    ASSERT_EQ(AdsContr::INTER_ADS, 30.0f);
    // Drops the time counted while booting, so that 120 frames of 0.25 s land exactly on 30.
    contr.ResetLoopInterstitial();
    Step(120, kQuarter);
    ASSERT_EQ(contr.LoopTimer(), 30.0f);
    contr.ShowNormalInterstitial();
    EXPECT_EQ(InterstitialsShown(), 0) << "exactly the interval is not enough";
    // A refused request leaves the timer alone; one more frame brings it to 30.25 and the next
    // request passes.
    EXPECT_EQ(contr.LoopTimer(), 30.0f);

    Step(1, kQuarter);
    contr.ShowNormalInterstitial();
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_EQ(contr.LoopTimer(), 0.0f);
}

TEST_F(InterstitialPacing, BeforeTheNetworkIsUpNoTimerRunsAndNothingIsShown) {
    AdsContr& contr = Make();
    contr.ShowNormalInterstitial();
    EXPECT_EQ(contr.LoopTimer(), 0.0f);
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_FALSE(contr.ForceRunning());
}

TEST_F(InterstitialPacing, ANormalInterstitialThatIsNotLoadedStillCountsAsShown) {
    ads->SetFallback(engine::AdFormat::Interstitial, engine::AdLoadOutcome::Error("No fill."));
    AdsContr& contr = Boot();
    // 31 s is past the interval of 30, so the request is allowed and fails only for want of an ad.
    // The timer still restarts, which makes the next attempt wait a full interval.
    RunFor(31.0);
    contr.ShowNormalInterstitial();
    EXPECT_EQ(contr.LoopTimer(), 0.0f);
    EXPECT_EQ(Count(AdEvents(), "failed_show interstitial Interstitial"), 1);
}

// FORCE_ADS 5: the count-down is up from the first frame of park time, reads 5 down to 1, and the ad
// is asked for 0.1 s before the period ends.
TEST_F(InterstitialPacing, AForcedInterstitialComesAfterFourPointNineSecondsOfParkTime) {
    Boot();
    AdsContr::FORCE_ADS = 5.0f;
    InPark(1.0 / 64);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(PanelText(), "5");
    InPark(4.1 - 1.0 / 64);
    EXPECT_EQ(PanelText(), "1");
    // The ad is due at 4.9 s, or 313.6 frames: 1 + 261 + 51 = 313 frames are still too few, and
    // the 314th shows it.
    InPark(4.890625 - 4.1);  // 313 frames of park time
    EXPECT_EQ(InterstitialsShown(), 0);
    InPark(1.0 / 64);  // 4.906 s
    EXPECT_EQ(InterstitialsShown(), 1);
    EXPECT_EQ(PanelText(), "5") << "with a 5 s period the next count-down is up at once";
    EXPECT_EQ(controller->LoopTimer(), 0.0f) << "a forced ad also restarts the normal rule";
    EXPECT_TRUE(controller->ForceRunning()) << "the next count-down has begun";
    InPark(4.9);
    EXPECT_EQ(InterstitialsShown(), 2);
}

TEST_F(InterstitialPacing, LeavingTheParkInTheLastFiveSecondsRestartsTheCountDown) {
    Boot();
    AdsContr::FORCE_ADS = 10.0f;
    InPark(7.0);
    ASSERT_TRUE(PanelShown());
    AdsContr::ExitParkInterAds();
    Step(30, kSixtyFourth);
    EXPECT_FALSE(PanelShown());

    // The old 7 s are gone, so the panel is due after 5 s of new park time, 5 s before the period
    // of 10 ends: 314 frames (4.91 s) hide it, 13 more (5.11 s) show it.
    InPark(4.9);
    EXPECT_FALSE(PanelShown()) << "the elapsed park time was thrown away";
    InPark(0.2);
    EXPECT_TRUE(PanelShown()) << "the new count-down shows its panel again";
    InPark(4.75);
    EXPECT_EQ(InterstitialsShown(), 0);
    InPark(0.1);
    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(InterstitialPacing, OnTheRoadNoForcedAdComesWhileTheNormalTimerRuns) {
    AdsContr& contr = Boot();
    AdsContr::FORCE_ADS = 5.0f;
    AdsContr::ExitParkInterAds();
    const float before = contr.LoopTimer();
    // 200 s would hold 40 forced periods. No normal ad appears either, because that rule only
    // answers requests and none is made here.
    Step(800, kQuarter);
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_NEAR(contr.LoopTimer(), before + 200.0f, 0.01f);
}

TEST_F(InterstitialPacing, ARemoteChangeOfTheIntervalRestartsTheLoopAndAnUnchangedOneDoesNot) {
    AdsContr& contr = Boot();
    RunFor(10.0);
    // 30 is the value already in use, so the loop keeps its 10 s; 45.5 differs and sets the timer
    // back, leaving at most the frame just played.
    Remote(R"({"INTER_ADS": "30"})");
    EXPECT_GT(contr.LoopTimer(), 10.0f);
    Remote(R"({"INTER_ADS": "45.5"})");
    EXPECT_EQ(AdsContr::INTER_ADS, 45.5f);
    EXPECT_LT(contr.LoopTimer(), 0.1f);
}

// FORCE_ADS lowered below the park time already counted ends that count-down; a new one starts with
// the new period instead of the forced ads stopping for good.
TEST_F(InterstitialPacing, LoweringTheForcedPeriodBelowTheCountedTimeStartsANewCountDown) {
    Boot();
    // 20 s are already counted when the period drops from 60 to 10. The fresh count-down is due at
    // 9.9 s, between the 9.5 and 10.5 s checked below.
    InPark(20.0);
    Remote(R"({"FORCE_ADS": "10"})");
    ASSERT_EQ(AdsContr::FORCE_ADS, 10.0f);
    InPark(9.5);
    EXPECT_EQ(InterstitialsShown(), 0);
    InPark(1.0);
    EXPECT_EQ(InterstitialsShown(), 1);
}

// The four numbers are the values expected after the fetch, not those sent.
struct RemoteCase {
    const char* name;
    const char* json;
    float interAds;
    int startAdsLv;
    float afkAds;
    float forceAds;
    // GoogleTest finds this by argument lookup and prints the case name instead of raw bytes.
    friend void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.name; }
};

// InterstitialPacing is already a test class, so only the parameter interface is added.
class RemoteValues : public InterstitialPacing, public ::testing::WithParamInterface<RemoteCase> {};

// The remote values come from outside: a bad text keeps the value in use, a too short interval is
// raised to the minimum, and the forced period takes whole seconds only.
TEST_P(RemoteValues, AreCheckedBeforeTheyPaceTheAds) {
    Boot();
    Remote(GetParam().json);
    EXPECT_EQ(AdsContr::INTER_ADS, GetParam().interAds);
    EXPECT_EQ(AdsContr::START_ADS_LV, GetParam().startAdsLv);
    EXPECT_EQ(AdsContr::AFK_ADS, GetParam().afkAds);
    EXPECT_EQ(AdsContr::FORCE_ADS, GetParam().forceAds);
}

// A negative value is refused and the old one stays, while a positive one that is too small is
// raised: "-3" leaves INTER_ADS at 30, "0.5" makes it 5. Spaces around a number and a plain JSON
// number are accepted. "90.5" is refused for FORCE_ADS, though INTER_ADS takes "45.5".
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteValues,
    ::testing::Values(
        RemoteCase{"NotANumber", R"({"INTER_ADS":"abc","START_ADS_LV":"abc","AFK_ADS":"abc","FORCE_ADS":"abc"})", 30, 3, 30, 60},
        RemoteCase{"Negative", R"({"INTER_ADS":"-3","START_ADS_LV":"-3","AFK_ADS":"-3","FORCE_ADS":"-3"})", 30, 3, 30, 60},
        RemoteCase{"Empty", R"({"INTER_ADS":"","START_ADS_LV":"","AFK_ADS":"","FORCE_ADS":""})", 30, 3, 30, 60},
        RemoteCase{"Valid", R"({"INTER_ADS":"45.5","START_ADS_LV":"7","AFK_ADS":" 12 ","FORCE_ADS":90})", 45.5f, 7, 12, 90},
        RemoteCase{"FractionalForcedPeriod", R"({"FORCE_ADS":"90.5"})", 30, 3, 30, 60},
        RemoteCase{"TooShort", R"({"INTER_ADS":"0.5","FORCE_ADS":"2"})", 5, 3, 30, 5},
        RemoteCase{"Missing", R"({})", 30, 3, 30, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterstitialPacing, TheStoredRemoteValuesChangeNothingInPlay) {
    AdsContr& contr = Boot();
    Remote(R"({"START_ADS_LV":"0","AFK_ADS":"1"})");
    contr.ResetLoopInterstitial();
    // 20 s is below the interval of 30, so an ad here could only come from the stored level or
    // idle values.
    RunFor(20.0);
    contr.ShowNormalInterstitial();
    EXPECT_EQ(InterstitialsShown(), 0);
}

}  // namespace
}  // namespace game
