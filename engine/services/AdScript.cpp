/*
 * Builds the canned show scripts and load outcomes that networks answer with. The scripts leave
 * each delay at zero, so their steps fall due together and keep their order only because the
 * dispatcher runs ties as scheduled.
 */
#include "engine/services/AdScript.h"

namespace engine {

std::vector<AdStep> ShowScript::Watched() {
    return {AdStep::Opened(), AdStep::Impression(), AdStep::Paid(kPaid.valueMicros, kPaid.currencyCode),
            AdStep::Clicked(), AdStep::Closed()};
}

std::vector<AdStep> ShowScript::RewardThenClose() {
    return {AdStep::Opened(), AdStep::Impression(), AdStep::Paid(kPaid.valueMicros, kPaid.currencyCode),
            AdStep::Earned(kReward), AdStep::Closed()};
}

// The reward comes after the close, so a game that settles rewards in its close handler sees this
// one late.
std::vector<AdStep> ShowScript::CloseThenReward() {
    return {AdStep::Opened(), AdStep::Impression(), AdStep::Paid(kPaid.valueMicros, kPaid.currencyCode),
            AdStep::Closed(), AdStep::Earned(kReward)};
}

std::vector<AdStep> ShowScript::RewardTwice() {
    return {AdStep::Opened(), AdStep::Impression(), AdStep::Earned(kReward), AdStep::Earned(kReward), AdStep::Closed()};
}

std::vector<AdStep> ShowScript::FailsToOpen(std::string error) { return {AdStep::FailedToOpen(std::move(error))}; }

// The result stays at its default, Fill.
AdLoadOutcome AdLoadOutcome::Fill(std::string response, std::vector<AdStep> show) {
    AdLoadOutcome outcome;
    outcome.text = std::move(response);
    outcome.show = std::move(show);
    return outcome;
}

AdLoadOutcome AdLoadOutcome::Error(std::string error) {
    AdLoadOutcome outcome;
    outcome.result = Result::Error;
    outcome.text = std::move(error);
    return outcome;
}

AdLoadOutcome AdLoadOutcome::Nothing() {
    AdLoadOutcome outcome;
    outcome.result = Result::Nothing;
    return outcome;
}

// Replaces the latency, not adds to it. Callable only on a temporary or a moved outcome, so it
// chains straight off a factory.
AdLoadOutcome AdLoadOutcome::After(double seconds) && {
    latency = seconds;
    return std::move(*this);
}

AdLoadOutcome AdLoadOutcome::CannotShow() && {
    canShow = false;
    return std::move(*this);
}

}  // namespace engine
