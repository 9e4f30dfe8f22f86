#pragma once
#include <mutex>
#include <vector>

#include "engine/services/HapticsService.h"

namespace engine {

// The desktop has no vibration motor: plays are recorded for tests. An amplitude outside 0..1 is
// clamped into it and logged, never refused.
class RecordedHaptics : public HapticsService {
public:
    enum class Kind { Constant, Emphasis };
    struct Play {
        Kind kind;
        float amplitude;
        float frequency;
        float durationSeconds;  // 0 for an emphasis
    };

    void PlayConstant(float amplitude, float frequency, float durationSeconds) override;
    void PlayEmphasis(float amplitude, float frequency) override;

    std::vector<Play> Plays() const;

private:
    void Record(Play play);

    mutable std::mutex mutex_;
    std::vector<Play> plays_;
};

}  // namespace engine
