/*
 * Plays whole park visits and counts the interstitials they lead to. Beginning a visit starts the
 * controller's park timer; ending it stops the timer and requests a normal ad, which the interval
 * may refuse.
 */
#include <gtest/gtest.h>

#include "AdsContrFixture.h"
#include "game/park/Park.h"

namespace game {
namespace {

// A park visit drives the forced interstitial's clock, and its end asks for a normal interstitial.
class ParkVisitAds : public testing::AdsContrFixture {
protected:
    void SetUp() override {
        AdsContrFixture::SetUp();
        FillEverything();
        Boot();
        park = Make("Park")->AddComponent<Park>();
    }

    int InterstitialsShown() const {
        return static_cast<int>(std::count_if(Logged().begin(), Logged().end(),
                                              [](const auto& line) { return line.text == "Showing interstitial ad."; }));
    }

    Park* park = nullptr;
};

TEST_F(ParkVisitAds, AVisitRunsTheParkTimerAndItsEndShowsAPacedInterstitial) {
    park->BeginPark();
    EXPECT_TRUE(AdsContr::parkTimerActive);
    // 40 s is past the normal interval of 30 but short of the forced period of 60, so the one ad
    // comes from EndPark.
    RunFor(40.0);
    park->EndPark();
    EXPECT_FALSE(AdsContr::parkTimerActive);
    EXPECT_EQ(InterstitialsShown(), 1);

    Step(3);
    park->BeginPark();
    RunFor(10.0);
    park->EndPark();
    EXPECT_EQ(InterstitialsShown(), 1) << "too soon after the last one";
}

TEST_F(ParkVisitAds, LeavingRightAfterAForcedAdShowsNoSecondOne) {
    // The forced ad comes at 39.9 s and restarts the normal timer, so EndPark's request is far too
    // early.
    AdsContr::FORCE_ADS = 40.0f;
    park->BeginPark();
    RunFor(40.0);
    ASSERT_EQ(InterstitialsShown(), 1) << "the forced one";
    park->EndPark();
    EXPECT_EQ(InterstitialsShown(), 1);
}

}  // namespace
}  // namespace game
