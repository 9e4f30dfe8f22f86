#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "game/core/Singleton.h"

namespace game {

// Plays the game's short sound effects by name, each clip loaded once, all on one shared source as
// overlapping one-shots; silent while the player has sound switched off.
class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr const char* resourceFolder = "Audios/AudioClip";

    void Awake() override;

    void PlaySFX(const std::string& name, float volume);

    engine::AudioSource* SfxSource() const { return sfxAS.Get(); }

private:
    engine::Handle<engine::AudioSource> sfxAS;
    engine::Handle<engine::AudioSource> secondSource;  // made for the scene's use; the game plays nothing on it
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clipCache;
};

}  // namespace game
