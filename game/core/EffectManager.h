#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "game/core/Singleton.h"

namespace engine {
class ParticleSystem;
class Template;
}  // namespace engine

namespace game {

// Spawns particle effects by name from their templates, each template loaded once.
class EffectManager : public Singleton<EffectManager> {
public:
    static constexpr const char* effectFolder = "Effects";

    // An effect under parent, moved by offset in world space, played now or after delay seconds. With
    // autoDestroy it is destroyed once it has played and none is returned; otherwise the instance is.
    // None too when the template is missing or has no particle system on its root (the instance then
    // stays as it is).
    engine::Object* PlayEffect(const std::string& name, engine::Object* parent, const glm::vec3& offset,
                               bool autoDestroy, float delay);
    // Plays a pooled instance of the effect at a world position under parent; pooled instances are
    // reused once they have stopped playing and are never destroyed by the manager.
    void PlayEffectInPool(const std::string& name, engine::Object* parent, const glm::vec3& position);

private:
    std::shared_ptr<const engine::Template> Template(const std::string& name);
    engine::ParticleSystem* CreatePooledInstance(const std::string& name);
    engine::Routine DelayedPlayRoutine(float delayTime, engine::Handle<engine::ParticleSystem> particleSystem);

    std::unordered_map<std::string, std::shared_ptr<const engine::Template>> templates;
    std::unordered_map<std::string, std::vector<engine::Handle<engine::ParticleSystem>>> effectPools;
};

}  // namespace game
