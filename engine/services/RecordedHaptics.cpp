/*
 * Both kinds of play go through Record, which brings the amplitude into range and appends the play
 * under the lock; frequency and duration are kept as given.
 */
#include "engine/services/RecordedHaptics.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

void RecordedHaptics::PlayConstant(float amplitude, float frequency, float durationSeconds) {
    Record({Kind::Constant, amplitude, frequency, durationSeconds});
}

void RecordedHaptics::PlayEmphasis(float amplitude, float frequency) { Record({Kind::Emphasis, amplitude, frequency, 0.0f}); }

void RecordedHaptics::Record(Play play) {
    // NaN would pass through clamp unchanged, so it becomes 0 first; 1.5 becomes 1. NaN also
    // differs from 0 below, so it is logged too.
    const float clamped = std::isnan(play.amplitude) ? 0.0f : std::clamp(play.amplitude, 0.0f, 1.0f);
    if (clamped != play.amplitude) Log::Warning("haptic amplitude {} clamped to {}", play.amplitude, clamped);
    play.amplitude = clamped;
    std::lock_guard lock(mutex_);
    plays_.push_back(play);
}

std::vector<RecordedHaptics::Play> RecordedHaptics::Plays() const {
    std::lock_guard lock(mutex_);
    return plays_;
}

}  // namespace engine
