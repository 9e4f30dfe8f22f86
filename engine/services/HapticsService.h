#pragma once
#include "engine/services/PlatformService.h"

namespace engine {

// Short vibrations (through Services::Haptics()). Amplitude and frequency run from 0 to 1.
class HapticsService : public PlatformService {
public:
    virtual void PlayConstant(float amplitude, float frequency, float durationSeconds) = 0;
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
};

}  // namespace engine
