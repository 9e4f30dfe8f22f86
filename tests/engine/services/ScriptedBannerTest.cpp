/*
 * Drives banners through scripted load outcomes and compares the events they raise with an
 * expected journal. Each test queues its outcomes first, then creates a banner, attaches handlers
 * and calls LoadAd, and RunFor moves time on so that delayed outcomes can arrive.
 */
#include <gtest/gtest.h>

#include "ScriptedAdFixture.h"

namespace engine {
namespace {

using ScriptedBanner = testing::ScriptedAdFixture;

TEST_F(ScriptedBanner, AFilledBannerReportsLoadedThenItsPaidAndClickedEvents) {
    ads->Script(AdFormat::Banner,
                AdLoadOutcome::Fill("banner", {AdStep::Paid(900, "EUR"), AdStep::Clicked()}).After(0.5));
    auto banner = Services::Ads().CreateBanner("banner-unit", AdSize::Banner(), AdPosition::Top);
    banner->OnBannerAdLoaded().Add([&] { Note("loaded"); });
    banner->OnAdPaid().Add([&](const AdValue& v) { Note("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
    banner->OnAdClicked().Add([&] { Note("clicked"); });
    banner->LoadAd();
    // The fill is due 0.5 s after the load: at 0.4 s nothing may have arrived, at 0.4 + 0.2 = 0.6
    // s everything has.
    RunFor(0.4);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(banner->IsLoaded());
    RunFor(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "paid 900 EUR", "clicked"}));
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_EQ(banner->Position(), AdPosition::Top);

    EXPECT_TRUE(banner->IsShown());
    banner->Hide();
    EXPECT_FALSE(banner->IsShown());
    banner->Show();
    banner->Destroy();
    EXPECT_FALSE(banner->IsShown());
}

TEST_F(ScriptedBanner, AFailedLoadCarriesItsErrorAndADestroyedBannerHearsNothing) {
    ads->Script(AdFormat::Banner, AdLoadOutcome::Error("No fill for banner."));
    // Outcomes are taken in the order they were queued, not by unit id: both banners ask for "b",
    // the first gets the error and the second this fill.
    ads->Script(AdFormat::Banner, AdLoadOutcome::Fill("late").After(1.0));
    auto failing = Services::Ads().CreateBanner("b", AdSize::Banner(), AdPosition::Bottom);
    failing->OnBannerAdLoadFailed().Add([&](const AdError& e) { Note("failed " + e.ToString()); });
    failing->LoadAd();
    auto destroyed = Services::Ads().CreateBanner("b", AdSize::Banner(), AdPosition::Bottom);
    destroyed->OnBannerAdLoaded().Add([&] { Note("loaded"); });
    destroyed->LoadAd();
    destroyed->Destroy();
    // Runs past the 1.0 s delay, so a handler that still listened would have noted "loaded" by
    // now.
    RunFor(2.0);
    EXPECT_EQ(journal, std::vector<std::string>{"failed No fill for banner."});
}

}  // namespace
}  // namespace engine
