/*
 * Keeps the hit list and the movement steps that road hazards build on. RegisterMembers fills hits
 * from peoples, ChangeState marks entries, and the two queries look them up by node. The local and
 * world move functions return opposite values on arrival, so swapping one for the other means
 * turning the caller's test round.
 */
#include "game/road/TrapBase.h"

#include <glm/geometric.hpp>

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrapBase);

namespace {
constexpr float kArrived = 0.1f;
}

bool TrapBase::MoveTargetlocalPos(engine::Object* t, const glm::vec3& target, float speed) {
    const glm::vec3 p = t->LocalPosition();
    if (glm::distance(p, target) <= kArrived) return false;
    t->SetLocalPosition(engine::MoveTowards(p, target, speed * engine::Time::FixedDeltaTime()));
    return true;
}

void TrapBase::ChangeState(engine::Object* t) {
    // A lost member's handle reads as null, so the test on t keeps a null argument from marking
    // such entries.
    for (auto& [member, hit] : hits)
        if (member.Get() == t && t) hit = true;
}

bool TrapBase::MoveTargetPos(engine::Object* t, const glm::vec3& target, float speed) {
    const glm::vec3 p = t->Position();
    if (glm::distance(p, target) <= kArrived) return true;
    t->SetPosition(engine::MoveTowards(p, target, speed * engine::Time::FixedDeltaTime()));
    return false;
}

bool TrapBase::IsHit(const engine::Object* t) const {
    for (auto& [member, hit] : hits)
        if (member.Get() == t) return hit;
    // False also covers nodes that were not registered; IsRegistered tells the two apart.
    return false;
}

bool TrapBase::IsRegistered(const engine::Object* t) const {
    for (auto& [member, hit] : hits)
        if (member.Get() == t) return true;
    return false;
}

void TrapBase::RegisterMembers(bool stiffen) {
    for (auto& member : peoples) {
        engine::Object* m = member.Get();
        // A member already gone gets no entry, so indexes in hits and peoples can differ.
        if (!m) continue;
        if (stiffen)
            for (auto* joint : m->GetComponentsInChildren<engine::CharacterJoint>(true)) {
                if (auto* collider = joint->GetComponent<engine::Collider>()) collider->SetEnabled(false);
                if (auto* body = joint->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
            }
        hits.emplace_back(member, false);
    }
}

glm::vec3 TrapBase::EndLocal() const {
    const engine::Object* end = EndPos.Get();
    return end ? end->LocalPosition() : glm::vec3(0.0f);
}

}  // namespace game
