/*
 * Checks that the scripted ad network plays back what a test has queued for it. A test scripts
 * outcomes per format, loads through Services as the game does, and steps frames until the
 * completion arrives; a loaded ad is then listened to, shown and stepped again so that its events
 * reach the journal. Results come later than the call that asked for them, so checks made before a
 * Step expect nothing. App state changes are the exception and are heard at once.
 */
#include <gtest/gtest.h>

#include "ScriptedAdFixture.h"

namespace engine {
namespace {

using ScriptedAdLoad = testing::ScriptedAdFixture;

// Keeps what one load reported. The call count is needed because a completion with neither ad nor
// error looks the same as one that has not come. Handler captures this, so the object must outlive
// the load and must not be moved or copied in place of the original.
struct Completion {
    int calls = 0;
    std::shared_ptr<FullScreenAd> ad;
    std::optional<AdError> error;
    AdNetwork::FullScreenAdLoaded Handler() {
        return [this](std::shared_ptr<FullScreenAd> loaded, std::optional<AdError> failure) {
            ++calls;
            ad = std::move(loaded);
            error = std::move(failure);
        };
    }
};

TEST_F(ScriptedAdLoad, CompletesWithAnAdAnErrorOrNeitherAsScripted) {
    // Loads of one format take scripted outcomes in order, so the three scripts match the three
    // calls below one to one.
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("filled by test"));
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Error("Network error."));
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Nothing());
    Completion fill, error, neither;
    Services::Ads().LoadInterstitial("inter-unit", fill.Handler());
    Services::Ads().LoadInterstitial("inter-unit", error.Handler());
    Services::Ads().LoadInterstitial("inter-unit", neither.Handler());
    EXPECT_EQ(fill.calls + error.calls + neither.calls, 0) << "never inside the load call";
    Step();

    ASSERT_EQ(fill.calls, 1);
    ASSERT_TRUE(fill.ad);
    EXPECT_FALSE(fill.error);
    EXPECT_EQ(fill.ad->GetResponseInfo().ToString(), "filled by test");
    EXPECT_EQ(fill.ad->AdUnitId(), "inter-unit");
    EXPECT_EQ(fill.ad->Format(), AdFormat::Interstitial);
    EXPECT_TRUE(fill.ad->CanShowAd());

    ASSERT_EQ(error.calls, 1);
    EXPECT_FALSE(error.ad);
    ASSERT_TRUE(error.error);
    EXPECT_EQ(error.error->ToString(), "Network error.");

    ASSERT_EQ(neither.calls, 1);
    EXPECT_FALSE(neither.ad);
    EXPECT_FALSE(neither.error);
}

TEST_F(ScriptedAdLoad, EachFormatKeepsItsOwnQueueAndAnEmptyQueueGivesNoFill) {
    ads->Script(AdFormat::AppOpen, AdLoadOutcome::Fill("app open"));
    Completion inter, appOpen;
    Services::Ads().LoadInterstitial("i", inter.Handler());
    Services::Ads().LoadAppOpen("a", appOpen.Handler());
    Step();
    ASSERT_TRUE(appOpen.ad);
    EXPECT_EQ(appOpen.ad->Format(), AdFormat::AppOpen);
    // The interstitial was requested first, yet it did not take the app open fill: its own queue
    // was empty, which is reported as an error and not as silence.
    ASSERT_TRUE(inter.error);
    EXPECT_EQ(inter.error->ToString(), "No fill.");
    auto requests = ads->LoadRequests();
    // The request that got no fill is recorded too, in calling order across formats.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].adUnitId, "i");
    EXPECT_EQ(requests[1].format, AdFormat::AppOpen);
}

TEST_F(ScriptedAdLoad, ALatencyDelaysTheCompletionByUnscaledTime) {
    engine().GetClock().timeScale = 0.0;  // a paused game still gets its ads
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("slow").After(1.0));
    Completion slow;
    Services::Ads().LoadInterstitial("i", slow.Handler());
    RunFor(0.9);
    EXPECT_EQ(slow.calls, 0);
    // 0.9 + 0.2 = 1.1 seconds, just past the scripted 1.0.
    RunFor(0.2);
    EXPECT_EQ(slow.calls, 1);
}

TEST_F(ScriptedAdLoad, AnAdThatCannotShowOrWasShownOrDestroyedReportsAFailedOpen) {
    // The three fills go to never, once and gone in this order; each is then made unshowable in a
    // different way.
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("never").CannotShow());
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("once"));
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("gone"));
    Completion never, once, gone;
    Services::Ads().LoadInterstitial("i", never.Handler());
    Services::Ads().LoadInterstitial("i", once.Handler());
    Services::Ads().LoadInterstitial("i", gone.Handler());
    Step();
    EXPECT_FALSE(never.ad->CanShowAd());
    gone.ad->Destroy();
    EXPECT_FALSE(gone.ad->CanShowAd());

    Listen(*never.ad);
    never.ad->Show();
    Step();
    ASSERT_EQ(journal.size(), 1u);
    // rfind with position 0 tests for a prefix. Only the kind of event is fixed, not the wording
    // of the error.
    EXPECT_EQ(journal[0].rfind("failed ", 0), 0u);

    journal.clear();
    Listen(*once.ad);
    once.ad->Show();
    Step();
    // With no show script given, a fill plays this sequence when shown, so other tests can rely on
    // a paid event of 1500 micros.
    EXPECT_EQ(journal, (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "clicked", "closed"}));
    journal.clear();
    // The handlers from the first show are still attached. Calling Listen again would note each
    // event twice and break the size check below.
    once.ad->Show();
    Step();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].rfind("failed ", 0), 0u);

    journal.clear();
    Listen(*gone.ad);
    gone.ad->Show();
    Step();
    EXPECT_TRUE(journal.empty()) << "a destroyed ad raises nothing";
}

TEST_F(ScriptedAdLoad, AScriptedFailureToOpenIsReported) {
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("f", ShowScript::FailsToOpen("Ad was reused.")));
    Completion c;
    Services::Ads().LoadInterstitial("i", c.Handler());
    Step();
    Listen(*c.ad);
    c.ad->Show();
    // Show itself reports nothing; the failure comes as an event during the frame.
    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"failed Ad was reused."});
}

TEST_F(ScriptedAdLoad, AHandlerOnTheWorkerMayStartTheNextLoad) {
    // The game reloads an interstitial from its closed handler, wherever the network calls it.
    ads->SetEventThread(AdEventThread::Worker);
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("first"));
    ads->Script(AdFormat::Interstitial, AdLoadOutcome::Fill("second"));
    std::shared_ptr<FullScreenAd> first;
    std::shared_ptr<FullScreenAd> second;
    Services::Ads().LoadInterstitial("i", [&](auto ad, auto) { first = ad; });
    // Events on the worker are not tied to a fixed number of frames, so this steps until the ad is
    // there instead of counting steps.
    ASSERT_TRUE(StepUntil([&] { return first != nullptr; }));
    // Looked up here on the test's thread; the closed handler then uses the captured reference and
    // makes no lookup of its own.
    AdNetwork& network = Services::Ads();
    first->OnAdFullScreenContentClosed().Add([&] { network.LoadInterstitial("i", [&](auto ad, auto) { second = ad; }); });
    first->Show();
    ASSERT_TRUE(StepUntil([&] { return second != nullptr; }));
    EXPECT_EQ(second->GetResponseInfo().ToString(), "second");
}

TEST_F(ScriptedAdLoad, InitialisationReportsEachAdapterAfterItsLatency) {
    InitializationStatus status;
    status.adapters["first"] = {AdapterState::Ready, "ok"};
    status.adapters["second"] = {AdapterState::NotReady, "timeout"};
    ads->SetInitialization(status, 0.5);
    std::optional<InitializationStatus> heard;
    Services::Ads().Initialize([&](const InitializationStatus& s) { heard = s; });
    // The latency is 0.5: nothing at 0.4, and the whole status, including the adapter that is not
    // ready, by 0.6.
    RunFor(0.4);
    EXPECT_FALSE(heard);
    RunFor(0.2);
    ASSERT_TRUE(heard);
    ASSERT_EQ(heard->adapters.size(), 2u);
    EXPECT_EQ(AdapterStateName(heard->adapters.at("second").state), "NotReady");
}

TEST_F(ScriptedAdLoad, PauseAndResumeReachTheAppStateNotifier) {
    std::vector<AppState> states;
    Services::Ads().OnAppStateChanged().Add([&](AppState s) { states.push_back(s); });
    engine().Pause(true);
    engine().Pause(false);
    // There is no Step before this check: the notifier is called from within Pause.
    EXPECT_EQ(states, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
}

TEST_F(ScriptedAdLoad, TheAdInspectorAnswersLater) {
    ads->SetInspectorResult(AdError{0, "inspector unavailable"});
    // The outer optional tells whether an answer came, the inner one whether that answer was an
    // error. A plain optional could not tell success from silence.
    std::optional<std::optional<AdError>> heard;
    Services::Ads().OpenAdInspector([&](std::optional<AdError> e) { heard = e; });
    EXPECT_FALSE(heard);
    Step();
    ASSERT_TRUE(heard && *heard);
    EXPECT_EQ((*heard)->ToString(), "inspector unavailable");
    EXPECT_EQ(ads->InspectorOpenings(), 1);
}

}  // namespace
}  // namespace engine
