/*
 * Gives each swimmer a random look and speed at registration and keeps the speed in swimSpeeds,
 * where it is looked up by object address in later steps.
 */
#include "game/road/CrowdAlFireSwimmer.h"

#include "engine/platform/Random.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAlFireSwimmer);

namespace {
constexpr int kLooks = 3;
constexpr float kTopSpeed = 5.0f;
}  // namespace

void CrowdAlFireSwimmer::Reflect(engine::FieldRegistrar<CrowdAlFireSwimmer>& r) { ReflectTrap(r); }

float CrowdAlFireSwimmer::SwimSpeed(const engine::Object& member) const {
    for (auto& [m, speed] : swimSpeeds)
        if (m.Get() == &member) return speed;
    // An unregistered member gets speed 0.
    return 0.0f;
}

void CrowdAlFireSwimmer::OnMemberRegistered(engine::Object& member) {
    const int look = engine::Random::RangeInclusive(0, kLooks - 1);
    // Only children 0 to 2 can be chosen; a further child would be hidden.
    for (int i = 0; i < member.ChildCount(); ++i) member.Child(i)->SetActive(i == look);
    // The factor of 0.5 to 1 gives speeds from 2.5 to 5.
    swimSpeeds.emplace_back(&member, engine::Random::RangeInclusive(0.5f, 1.0f) * kTopSpeed);
}

glm::vec3 CrowdAlFireSwimmer::TargetOf(const engine::Object& member) const {
    const glm::vec3 p = member.LocalPosition();
    // Keeping the member's own y and z holds it in its lane.
    return {EndLocal().x, p.y, p.z};
}

}  // namespace game
