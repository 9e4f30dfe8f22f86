#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/ScriptedAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/testing/EngineFixture.h"

namespace engine::testing {

// An engine with the scripted ad network installed, and a journal of the events the test heard.
class ScriptedAdFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ads = &Services::Install(std::make_shared<ScriptedAdNetwork>());
    }

    // Notes every event of a full-screen ad in the journal.
    void Listen(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened().Add([this] { Note("opened"); });
        ad.OnAdImpressionRecorded().Add([this] { Note("impression"); });
        ad.OnAdPaid().Add([this](const AdValue& v) { Note("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
        ad.OnAdClicked().Add([this] { Note("clicked"); });
        ad.OnAdFullScreenContentClosed().Add([this] { Note("closed"); });
        ad.OnAdFullScreenContentFailed().Add([this](const AdError& e) { Note("failed " + e.ToString()); });
    }

    void Note(std::string what) { journal.push_back(std::move(what)); }

    // Steps frames until the condition holds, for at most two seconds of wall time (worker tests).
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
    std::vector<std::string> journal;
};

}  // namespace engine::testing
