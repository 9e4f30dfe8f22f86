/*
 * Awake makes sure there are two audio sources, and PlaySFX turns a name into a clip under the
 * resource folder and fires it on the first of them. Clips stay in the cache as long as the
 * manager lives, so a name goes to the resources only until its first successful load.
 */
#include "game/core/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "game/core/UserSettings.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SoundManager);

void SoundManager::Awake() {
    if (!sfxAS) {
        engine::AudioSource* own = GetComponent<engine::AudioSource>();
        sfxAS = own ? own : GetObject().AddComponent<engine::AudioSource>();
    }
    if (!secondSource) {
        engine::Object* child = engine::Object::Create("Second Source", &GetObject());
        child->SetPosition(GetObject().Position());
        secondSource = child->AddComponent<engine::AudioSource>();
    }
}

void SoundManager::PlaySFX(const std::string& name, float volume) {
    const UserSettings* settings = UserSettings::Instance();
    // Read at each call, so switching sound off stops the next effect but does not cut one already
    // playing.
    if (!settings || !settings->VoiceOn()) return;
    auto cached = clipCache.find(name);
    if (cached == clipCache.end()) {
        const std::string path = std::string(resourceFolder) + "/" + name;
        // A missing clip is not remembered: the next call looks again.
        if (!engine::Resources::Locate(path, engine::ResourceLoader<engine::AudioClip>::kExtensions)) {
            engine::Log::Error("{} not exist", path);
            return;
        }
        auto clip = engine::Resources::Load<engine::AudioClip>(path);
        if (!clip) return;  // unreadable: the loader said why
        cached = clipCache.emplace(name, std::move(clip)).first;
    }
    if (engine::AudioSource* source = sfxAS.Get()) source->PlayOneShot(cached->second, volume);
}

}  // namespace game
