#pragma once
#include <string>
#include <vector>

#include "engine/services/AdTypes.h"

namespace engine {

enum class AdStepKind { Opened, Impression, Paid, Clicked, Reward, Closed, FailedToOpen };

// One event of a shown ad (or, for a banner, of a loaded one), `delay` seconds after the previous.
struct AdStep {
    AdStepKind kind = AdStepKind::Opened;
    double delay = 0.0;
    AdValue value;      // Paid
    Reward reward;      // Reward
    std::string error;  // FailedToOpen

    static AdStep Opened() { return Of(AdStepKind::Opened); }
    static AdStep Impression() { return Of(AdStepKind::Impression); }
    static AdStep Paid(std::int64_t micros, std::string currency) {
        AdStep step = Of(AdStepKind::Paid);
        step.value = {micros, std::move(currency)};
        return step;
    }
    static AdStep Clicked() { return Of(AdStepKind::Clicked); }
    static AdStep Earned(Reward reward) {
        AdStep step = Of(AdStepKind::Reward);
        step.reward = std::move(reward);
        return step;
    }
    static AdStep Closed() { return Of(AdStepKind::Closed); }
    static AdStep FailedToOpen(std::string error) {
        AdStep step = Of(AdStepKind::FailedToOpen);
        step.error = std::move(error);
        return step;
    }
    AdStep After(double seconds) && {
        delay = seconds;
        return std::move(*this);
    }

private:
    static AdStep Of(AdStepKind kind) {
        AdStep step;
        step.kind = kind;
        return step;
    }
};

// The common show scripts.
struct ShowScript {
    static inline const AdValue kPaid{1500, "USD"};
    static inline const Reward kReward{"coins", 1.0};

    // Opened, impression, paid, clicked, closed: a full watch without a reward.
    static std::vector<AdStep> Watched();
    static std::vector<AdStep> RewardThenClose();
    static std::vector<AdStep> CloseThenReward();
    static std::vector<AdStep> RewardTwice();
    static std::vector<AdStep> FailsToOpen(std::string error);
};

// What one load answers: an ad (with the network's response text), an error, or neither; after a
// latency in seconds; a filled ad may be one that never can show, and carries what its show does.
struct AdLoadOutcome {
    enum class Result { Fill, Error, Nothing };

    Result result = Result::Fill;
    std::string text;  // the response text of a fill, the error text of an error
    double latency = 0.0;
    bool canShow = true;
    std::vector<AdStep> show = ShowScript::Watched();

    static AdLoadOutcome Fill(std::string response, std::vector<AdStep> show = ShowScript::Watched());
    static AdLoadOutcome Error(std::string error);
    static AdLoadOutcome Nothing();
    AdLoadOutcome After(double seconds) &&;
    AdLoadOutcome CannotShow() &&;
};

}  // namespace engine
