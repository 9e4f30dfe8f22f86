#pragma once
#include <functional>
#include <memory>

#include "engine/services/LocalAnalytics.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

// A headless fixture (the engine fixture, or one built on it) with the scripted ad network installed
// (events on the main thread unless a test moves them to the worker) and the analytics stand-in,
// whose events a test reads.
template <class Base>
class WithScriptedAds : public Base {
protected:
    static constexpr int kStepUntilFrames = 600;  // ten seconds of game time

    void SetUp() override {
        Base::SetUp();
        ads = &Services::Install(std::make_shared<ScriptedAdNetwork>());
    }

    LocalAnalytics& analytics() { return static_cast<LocalAnalytics&>(Services::Analytics()); }

    // Steps frames until the condition holds, for at most `maxFrames`. After each frame the network's
    // worker finishes what fell due in it, so events on the worker arrive in the same frame on every
    // run and a script's latency counts in game time.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = kStepUntilFrames) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == maxFrames) return false;
            this->Step();
            ads->WaitForWorker();
        }
        return true;
    }

    ScriptedAdNetwork* ads = nullptr;
};

class ScriptedAdsFixture : public WithScriptedAds<EngineFixture> {};

}  // namespace engine::testing
