#pragma once
#include "engine/scene/Handle.h"
#include "game/park/SlotPath.h"

namespace engine {
class AudioSource;
}

namespace game {

// A park path whose crowd noise swells with the number of tourists reported to it.
class CrowdPath : public SlotPath {
public:
    static void Reflect(engine::FieldRegistrar<CrowdPath>& r);
    // Silent up to 3, full above 23, linear between.
    static float CrowdVolume(int count);

    void SetSound(int count) override;

    engine::Handle<engine::AudioSource> sound;
};

}  // namespace game
