#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "StillDevice.h"
#include "engine/scene/Object.h"
#include "engine/testing/ScriptedAdsFixture.h"
#include "tests/game/support/GameFixture.h"
#include "game/ads/AdsContr.h"
#include "game/ads/ThreadedCallbackManager.h"
#include "game/ads/VornAdsBase.h"

namespace game::testing {

// The ad controller as the boot scene has it (callback manager, count-down panel, controller) on the
// scripted ad network, beside the game's core services, with the device clock standing still until a
// test moves it.
class AdsContrFixture : public engine::testing::WithScriptedAds<GameFixture> {
protected:
    void SetUp() override {
        WithScriptedAds::SetUp();
        platform = testing::InstallStillDevice();
    }

    void TearDown() override {
        Vorn::VornAdsBase::SetSetting(nullptr);  // the next use reloads the shipped record
        WithScriptedAds::TearDown();
    }

    // Every load fills (with the given show script for the full-screen kinds) unless a test scripts it.
    void FillEverything(std::vector<engine::AdStep> show = engine::ShowScript::Watched()) {
        for (auto format : {engine::AdFormat::Interstitial, engine::AdFormat::Rewarded, engine::AdFormat::AppOpen})
            ads->SetFallback(format, engine::AdLoadOutcome::Fill("filled", show));
        ads->SetFallback(engine::AdFormat::Banner, engine::AdLoadOutcome::Fill("banner", {}));
    }

    // Makes the boot scene's ad objects; the controller's first frame starts the network.
    AdsContr& Make() {
        Make("ThreadedCallbackManager")->AddComponent<ThreadedCallbackManager>();
        Spawn("Prefabs/UI/CountDown");
        controller = Make("AdsContr")->AddComponent<AdsContr>();
        return *controller;
    }
    using WithScriptedAds::Make;

    // Made, the network up and the first ads loaded.
    AdsContr& Boot() {
        AdsContr& made = Make();
        Step(3);
        EXPECT_TRUE(made.MobileAdsIsInitialized());
        return made;
    }

    int LoadsOf(engine::AdFormat format) const {
        const auto requests = ads->LoadRequests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [format](const auto& r) { return r.format == format; }));
    }

    // The analytics ad events sent, each as "action adType placement".
    std::vector<std::string> AdEvents() {
        std::vector<std::string> seen;
        for (const auto& event : analytics().Events())
            if (event.value("type", "") == "ad")
                seen.push_back(event.value("action", "") + " " + event.value("adType", "") + " " +
                               event.value("placement", ""));
        return seen;
    }

    int Count(const std::vector<std::string>& events, const std::string& what) {
        return static_cast<int>(std::count(events.begin(), events.end(), what));
    }

    engine::FixedPlatformInfo* platform = nullptr;
    AdsContr* controller = nullptr;
};

}  // namespace game::testing
