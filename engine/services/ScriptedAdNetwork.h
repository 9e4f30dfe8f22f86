#pragma once
#include <deque>
#include <map>
#include <mutex>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace engine {

// The ad network of tests: every answer comes from a script. Each format has a queue of load
// outcomes (fill with a response text and a show script, error, nothing; a latency; a fill that can
// never show); a load with an empty queue gets the format's fallback, a "No fill." error unless set.
// A banner's fill plays the Paid and Clicked steps of its script after the load (Fill's default
// script pays and clicks once; pass an empty one for a quiet banner).
// Events arrive on the main thread by default; SetEventThread(AdEventThread::Worker) moves them to
// the network's worker thread. Install it with Services::Install.
class ScriptedAdNetwork : public AdNetwork {
public:
    struct LoadRequest {
        AdFormat format;
        std::string adUnitId;
    };

    ScriptedAdNetwork();

    void Script(AdFormat format, AdLoadOutcome outcome);
    void SetFallback(AdFormat format, AdLoadOutcome outcome);
    void SetInitialization(InitializationStatus status, double latency = 0.0);
    void SetInspectorResult(std::optional<AdError> result) { inspectorResult_ = std::move(result); }

    // What the game asked for, in order.
    std::vector<LoadRequest> LoadRequests() const;
    int Initializations() const { return initializations_; }
    int InspectorOpenings() const { return inspectorOpenings_; }

protected:
    Initialization NextInitialization() override;
    AdLoadOutcome NextLoad(AdFormat format, const std::string& adUnitId) override;
    std::optional<AdError> InspectorResult() override;

private:
    mutable std::mutex mutex_;
    std::map<AdFormat, std::deque<AdLoadOutcome>> scripts_;
    std::map<AdFormat, AdLoadOutcome> fallbacks_;
    std::vector<LoadRequest> requests_;
    Initialization initialization_;
    std::optional<AdError> inspectorResult_;
    int initializations_ = 0;
    int inspectorOpenings_ = 0;
};

}  // namespace engine
