/*
 * Turns a reported tourist count into the volume of the path's noise source, if it has one.
 */
#include "game/park/CrowdPath.h"

#include "engine/audio/AudioSource.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdPath);

void CrowdPath::Reflect(engine::FieldRegistrar<CrowdPath>& r) {
    SlotPath::Reflect(r);
    r.Field("sound", &CrowdPath::sound);
}

float CrowdPath::CrowdVolume(int count) {
    if (count <= 3) return 0.0f;
    if (count > 23) return 1.0f;
    // 4 tourists give 0.05, 13 give 0.5 and 23 give 1, so the volume does not jump at either
    // limit.
    return static_cast<float>(count - 3) / 20.0f;
}

void CrowdPath::SetSound(int count) {
    if (engine::AudioSource* noise = sound.Get()) noise->volume = CrowdVolume(count);
}

}  // namespace game
