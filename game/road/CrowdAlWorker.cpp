/*
 * Sends each worker on a walk of two legs: first to the shared end point, then 60 further along x.
 * Each worker has its own Leg in workerTargets, which OnArrived updates at the first arrival and
 * TargetFor reads.
 */
#include "game/road/CrowdAlWorker.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CrowdAlWorker);

namespace {
constexpr float kSecondLeg = 60.0f;
}

void CrowdAlWorker::Reflect(engine::FieldRegistrar<CrowdAlWorker>& r) { ReflectTrap(r); }

void CrowdAlWorker::Start() {
    // Must come before the base Start, which registers the members and so copies endLocal into
    // their legs.
    endLocal = EndLocal();
    CrowdAIWalker::Start();
}

void CrowdAlWorker::OnMemberRegistered(engine::Object& member) { workerTargets.push_back({&member, endLocal, false}); }

glm::vec3 CrowdAlWorker::TargetFor(const engine::Object& member) const {
    for (const Leg& leg : workerTargets)
        if (leg.member.Get() == &member) return leg.target;
    // A member without a leg is given its own position as target.
    return member.LocalPosition();
}

void CrowdAlWorker::OnArrived(engine::Object& member) {
    auto it = std::find_if(workerTargets.begin(), workerTargets.end(), [&](const Leg& l) { return l.member.Get() == &member; });
    if (it == workerTargets.end()) return;
    Leg& leg = *it;
    // The second arrival falls through to the base class, which hides the worker.
    if (leg.turned) {
        CrowdAIWalker::OnArrived(member);
        return;
    }
    const float yaw = member.EulerAngles().y;
    // From a target x of 12, a yaw of 90 gives 72 and a yaw of 270 gives -48.
    leg.target.x += yaw < 180.0f ? kSecondLeg : -kSecondLeg;
    engine::Log::Info("{}-----({}, {}, {})", yaw, leg.target.x, leg.target.y, leg.target.z);
    leg.turned = true;
}

}  // namespace game
