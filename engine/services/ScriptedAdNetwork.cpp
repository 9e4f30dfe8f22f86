/*
 * Answers the base network's questions from prepared data: load outcomes are queued by format and
 * used up in order, while the initialization and inspector answers stay the same until set again.
 * Requests are recorded along the way for tests to check.
 */
#include "engine/services/ScriptedAdNetwork.h"

namespace engine {

ScriptedAdNetwork::ScriptedAdNetwork() {
    initialization_.status.adapters["scripted"] = AdapterStatus{AdapterState::Ready, "scripted stand-in"};
}

void ScriptedAdNetwork::Script(AdFormat format, AdLoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    scripts_[format].push_back(std::move(outcome));
}

void ScriptedAdNetwork::SetFallback(AdFormat format, AdLoadOutcome outcome) {
    std::lock_guard lock(mutex_);
    fallbacks_[format] = std::move(outcome);
}

void ScriptedAdNetwork::SetInitialization(InitializationStatus status, double latency) {
    initialization_ = {std::move(status), latency};
}

std::vector<ScriptedAdNetwork::LoadRequest> ScriptedAdNetwork::LoadRequests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

AdNetwork::Initialization ScriptedAdNetwork::NextInitialization() {
    ++initializations_;
    return initialization_;
}

AdLoadOutcome ScriptedAdNetwork::NextLoad(AdFormat format, const std::string& adUnitId) {
    std::lock_guard lock(mutex_);
    // Recorded before the answer is chosen, so a load that gets an error is listed too.
    requests_.push_back({format, adUnitId});
    auto& queue = scripts_[format];
    if (!queue.empty()) {
        // Each scripted outcome serves one load. With one fill scripted, the first load gets it
        // and the second gets the fallback.
        AdLoadOutcome outcome = std::move(queue.front());
        queue.pop_front();
        return outcome;
    }
    auto fallback = fallbacks_.find(format);
    // The fallback is copied, not moved, so it can answer again and again.
    return fallback != fallbacks_.end() ? fallback->second : AdLoadOutcome::Error("No fill.");
}

std::optional<AdError> ScriptedAdNetwork::InspectorResult() {
    ++inspectorOpenings_;
    return inspectorResult_;
}

}  // namespace engine
