/*
 * Moves a crowd in local space, with virtual hooks supplying target, speed and turning. Start
 * registers the members before passing each to OnMemberRegistered, so subclasses can prepare data
 * per member that FixedUpdate then asks for.
 */
#include "game/road/CrowdAIWalker.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

namespace game {

void CrowdAIWalker::Start() {
    RegisterMembers(true);
    for (auto& [member, hit] : hits)
        if (engine::Object* m = member.Get()) OnMemberRegistered(*m);
}

void CrowdAIWalker::FixedUpdate() {
    if (!isStartUp) return;
    for (auto& [member, hit] : hits) {
        engine::Object* m = member.Get();
        if (!m || hit) continue;
        // A false result means the member has arrived. Its hit flag stays unset, so OnArrived can
        // be called again in later steps and must bear repetition.
        if (!MoveTargetlocalPos(m, TargetOf(*m), SpeedOf(*m))) {
            OnArrived(*m);
            continue;
        }
        if (DrivesSpeed(*m))
            if (auto* animator = m->GetComponentInChildren<engine::Animator>()) animator->SetFloat("speed", 1.0f);
        const glm::vec3 p = m->LocalPosition();
        const glm::vec3 look = LookAtOf(*m);
        const glm::vec3 along(look.x - p.x, look.y, look.z - p.z);
        // A near-zero vector gives no direction to look in, so the rotation is left alone.
        if (glm::length(along) > 1e-5f) {
            // With a step of 0.02 s and the default rate of 20, t is 0.4; the cap at 1 prevents
            // turning past the goal.
            const float t = std::min(engine::Time::FixedDeltaTime() * TurnRate(), 1.0f);
            m->SetLocalRotation(engine::Nlerp(m->LocalRotation(), engine::LookRotation(along), t));
        }
    }
}

void CrowdAIWalker::OnArrived(engine::Object& member) {
    if (member.ActiveSelf()) member.SetActive(false);
}

}  // namespace game
