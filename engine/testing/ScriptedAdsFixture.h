#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "engine/services/LocalAnalytics.h"
#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

// The headless engine with the scripted ad network installed (events on the main thread unless a
// test moves them to the worker) and the analytics stand-in, whose events a test reads.
class ScriptedAdsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ads = &Services::Install(std::make_shared<ScriptedAdNetwork>());
    }

    LocalAnalytics& analytics() { return static_cast<LocalAnalytics&>(Services::Analytics()); }

    // Steps frames until the condition holds, for at most two seconds of wall time: for tests whose
    // events arrive on the network's worker thread.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            ads->WaitForWorker(std::chrono::milliseconds(50));
        }
        return true;
    }

    ScriptedAdNetwork* ads = nullptr;
};

}  // namespace engine::testing
