#pragma once
#include <utility>
#include <vector>

#include "game/road/CrowdAIWalker.h"

namespace game {

// Swimmers crossing along the beach: each wears one of three looks and swims at its own speed, along
// local x only, while it turns towards EndPos.
class CrowdAlFireSwimmer : public CrowdAIWalker {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAlFireSwimmer>& r);

    float SwimSpeed(const engine::Object& member) const;

protected:
    void OnMemberRegistered(engine::Object& member) override;
    glm::vec3 TargetOf(const engine::Object& member) const override;
    float SpeedOf(const engine::Object& member) const override { return SwimSpeed(member); }

private:
    std::vector<std::pair<engine::Handle<engine::Object>, float>> swimSpeeds;
};

}  // namespace game
