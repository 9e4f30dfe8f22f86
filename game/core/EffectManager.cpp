/*
 * Turns effect names into playing particle systems along two paths that share one template cache.
 * PlayEffect makes a new instance on each call and can schedule its destruction, while
 * PlayEffectInPool looks for an idle instance in the name's pool and makes another when there is
 * none. Delayed work and the pools hold handles, since an instance can be destroyed while the
 * manager still refers to it.
 */
#include "game/core/EffectManager.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentKinds.h"
#include "engine/resources/Template.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EffectManager);
ENGINE_REGISTER_CONTENT_FOLDER(engine::Template, "Effects");

std::shared_ptr<const engine::Template> EffectManager::Template(const std::string& name) {
    if (auto it = templates.find(name); it != templates.end()) return it->second;
    const std::string path = std::string(effectFolder) + "/" + name;
    // Tells a missing asset, logged here, from one that exists but fails to load. Neither outcome
    // is cached, so a later call with the same name tries again.
    if (!engine::Resources::Locate(path, engine::ResourceLoader<engine::Template>::kExtensions)) {
        engine::Log::Error("missing effect asset: {}", name);
        return nullptr;
    }
    auto loaded = engine::Resources::Load<engine::Template>(path);
    if (!loaded) return nullptr;  // broken content: the loader said why
    templates.emplace(name, loaded);
    return loaded;
}

engine::Object* EffectManager::PlayEffect(const std::string& name, engine::Object* parent, const glm::vec3& offset,
                                          bool autoDestroy, float delay) {
    auto effect = Template(name);
    if (!effect) return nullptr;
    engine::Object* instance = effect->Instantiate(parent);
    if (!instance) return nullptr;
    instance->SetPosition(instance->Position() + offset);
    auto* particles = instance->GetComponent<engine::ParticleSystem>();
    if (!particles) return nullptr;
    if (delay > 0.0f) {
        // Hidden during the wait; the routine belongs to the manager and activates the instance
        // just before playing it.
        instance->SetActive(false);
        StartRoutine(DelayedPlayRoutine(delay, particles));
    } else {
        particles->Play();
    }
    if (!autoDestroy) return instance;
    // Time counts from this call, so the delay is added: a duration of 2 with a delay of 0.5 means
    // destruction after 2.5 seconds. The handle reads null if the instance has gone by then.
    Invoke("DestroyEffect", particles->duration + delay, [target = engine::Handle<engine::Object>(instance)] {
        if (engine::Object* o = target.Get()) engine::Object::Destroy(o);
    });
    return nullptr;
}

engine::Routine EffectManager::DelayedPlayRoutine(float delayTime, engine::Handle<engine::ParticleSystem> particleSystem) {
    co_await engine::WaitForSeconds(delayTime);
    if (engine::ParticleSystem* particles = particleSystem.Get()) {
        particles->GetObject().SetActive(true);
        particles->Play();
    }
}

engine::ParticleSystem* EffectManager::CreatePooledInstance(const std::string& name) {
    auto effect = Template(name);
    if (!effect) return nullptr;
    engine::Object* instance = effect->Instantiate();
    if (!instance) return nullptr;
    auto* particles = instance->GetComponent<engine::ParticleSystem>();
    if (!particles) {
        engine::Log::Error("effect '{}' has no particle system to pool", name);
        engine::Object::Destroy(instance);
        return nullptr;
    }
    instance->SetActive(false);
    effectPools[name].emplace_back(particles);
    return particles;
}

void EffectManager::PlayEffectInPool(const std::string& name, engine::Object* parent, const glm::vec3& position) {
    if (!effectPools.contains(name)) {
        effectPools[name];
        CreatePooledInstance(name);
    }
    engine::ParticleSystem* idle = nullptr;
    for (auto& handle : effectPools[name]) {
        engine::ParticleSystem* particles = handle.Get();
        // A destroyed instance leaves a null handle in the pool, which is passed over; the first
        // one not playing is taken.
        if (particles && !particles->IsPlaying()) {
            idle = particles;
            break;
        }
    }
    // The pool grows on demand: with three instances all still playing, a fourth is made and joins
    // the pool.
    if (!idle) idle = CreatePooledInstance(name);
    if (!idle) return;
    engine::Object& object = idle->GetObject();
    object.SetParent(parent, true);
    object.SetPosition(position);
    object.SetActive(true);
    idle->Play();
}

}  // namespace game
