/*
 * Drives a visitor through the park as a small state machine on top of a navigation agent. A path
 * hands out a destination through SetAction, Update watches the distance, and Arrive picks the
 * next step by state: move up, run a waiting action, look for another path or start a ride. Orders
 * that come while the tourist is still walking wait in pendingQueuePoint or pendingAction until it
 * arrives. A ride switches the agent off, and SetEndState puts the tourist back on the ground and
 * sends it on.
 */
#include "game/park/Tourist.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "game/core/EffectManager.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/park/Balloon.h"
#include "game/park/Facility.h"
#include "game/park/Park.h"
#include "game/park/SlotPath.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Tourist);

namespace {
constexpr float kRescueReach = 6.0f;  // how far a stranded tourist may be pulled back onto the mesh

glm::vec3 Flat(glm::vec3 v) {
    v.y = 0.0f;
    return v;
}

// Turns an object about its vertical axis to look at a point at its own height.
void FaceFlat(engine::Object& object, const glm::vec3& target) {
    const glm::vec3 at = object.Position();
    // A target almost straight above, below or at the object gives no direction to face, so the
    // rotation is left alone.
    if (glm::length(Flat(target - at)) < 1e-4f) return;
    object.LookAt(glm::vec3(target.x, at.y, target.z));
}
}  // namespace

void Tourist::Reflect(engine::FieldRegistrar<Tourist>& r) {
    r.Field("isVIP", &Tourist::isVIP)
        .Field("queneOrder", &Tourist::queneOrder)
        .Field("seatIdx", &Tourist::seatIdx)
        .Field("balloon", &Tourist::balloon)
        .Field("boneNode", &Tourist::boneNode)
        .Field("vipTag", &Tourist::vipTag)
        .Field("idleTimer", &Tourist::idleTimer)
        .Field("idleAnims", &Tourist::idleAnims)
        .Field("arriveDistance", &Tourist::arriveDistance);
}

void Tourist::Awake() {
    animator = GetObject().GetComponentInChildren<engine::Animator>(true);
    agent = GetComponent<engine::NavMeshAgent>();
    onSpeedUpStart = Subscription(GameEvent::StartSpeedUp, this, &Tourist::OnSpeedUpStart);
    onSpeedUpEnd = Subscription(GameEvent::EndSpeedUp, this, &Tourist::OnSpeedUpEnd);
}

void Tourist::Start() {
    if (agent) agent->speed = walkSpeed;
    if (balloon) balloon->GetObject().SetActive(false);
}

void Tourist::Update() {
    // Handled before anything else, so a tourist that is leaving neither walks nor arrives again.
    if (state == TouristState::Leave) {
        engine::Object::Destroy(&GetObject());
        return;
    }
    if (isVIP) FaceVipTagToCamera();
    // A path still being worked out is waited for, so arrival is not judged by an unfinished
    // route. State None covers the ride, when the agent is off.
    if (state == TouristState::None || !agent || !agent->IsActiveAndEnabled() || agent->PathPending()) return;
    if (!KeepOnMesh()) return;

    if (!agent->IsStopped()) {
        // arriveDistance depends on the target: 0.1 on a service path set up by SetType, 2 on the
        // way to a ride.
        if (agent->RemainingDistance() <= arriveDistance) Arrive();
        return;
    }
    if (state == TouristState::Quene) return;
    // Counts down to zero and then plays an idle clip, which sets the timer again. A value of -0.9
    // or lower keeps idle clips off until something raises it, as Stop does.
    if (idleTimer > 0.0f) {
        idleTimer -= engine::Time::DeltaTime();
    } else if (idleTimer > -0.9f) {
        PlayIdle();
    }
}

void Tourist::Arrive() {
    switch (state) {
    case TouristState::Play: {
        // State and agent are switched off before PlayGame, so Update does not report a second
        // arrival and the agent no longer steers a tourist that is being seated.
        state = TouristState::None;
        agent->SetEnabled(false);
        SlotPath* path = currentPath.Get();
        if (Facility* facility = path ? path->facility.Get() : nullptr) facility->PlayGame(*this);
        break;
    }
    case TouristState::Quene:
        // A waiting queue point comes first, then a waiting action, then a request to move up; if
        // none applies the tourist stands still. At the head, that request leaves the serve in
        // pendingAction because the agent is not yet stopped, and the next Update runs it from
        // here.
        if (engine::Object* point = pendingQueuePoint.Get()) {
            pendingQueuePoint.Reset();
            agent->SetDestination(point->Position());
        } else if (pendingAction) {
            // Moved out and cleared before the call, so an action that the callback leaves behind
            // is kept and this one cannot run twice.
            Callback action = std::move(pendingAction);
            pendingAction = nullptr;
            action(*this);
        } else if (SlotPath* path = currentPath.Get(); !path || !path->GetNextQueneAction(queneOrder, this)) {
            Stop();
        }
        break;
    case TouristState::Walk:
        // A waiting action takes precedence over looking for the next path.
        if (pendingAction) {
            Callback action = std::move(pendingAction);
            pendingAction = nullptr;
            action(*this);
        } else if (!GetNextSlot()) {
            Stop();
        }
        break;
    default:
        break;
    }
}

void Tourist::PlayIdle() {
    const int pick = engine::Random::RangeInclusive(0, static_cast<int>(idleAnims.size()) - 1);
    if (engine::Animator* model = animator.Get(); model && pick >= 0) model->Play(idleAnims[pick]);
    // The next clip follows after 7 to 20 seconds, and the timer is set even when no clip could be
    // played.
    idleTimer = engine::Random::RangeInclusive(7.0f, 20.0f);
}

// Returns false only when the tourist is being sent away. One that has left the mesh is first
// moved to the nearest point found within the reach, 6 sideways and 4 in height; if there is none
// or the warp fails, it leaves the park.
bool Tourist::KeepOnMesh() {
    if (agent->IsOnNavMesh()) return true;
    glm::vec3 onMesh;
    const glm::vec3 reach(kRescueReach, 4.0f, kRescueReach);
    if (engine::NavMesh::Get().Project(GetObject().Position(), reach, onMesh) && agent->Warp(onMesh)) {
        engine::Log::Warning("tourist '{}' stood off the walkways and was put back on them", GetObject().Name());
        return true;
    }
    engine::Log::Error("tourist '{}' stands far off the walkways and goes home", GetObject().Name());
    Park* park = Park::Current();
    // A tourist already on the leave path does not lower the saved visitor count here. Without a
    // park it is treated as not leaving and does lower it.
    const bool leaving = park && currentPath == park->leaveNode.Get();
    if (!leaving)
        if (Profile* profile = Profile::Instance()) profile->SetPeopleCount(profile->PeopleCount() - 1);
    SetLeave();
    return false;
}

void Tourist::FaceVipTagToCamera() {
    engine::Object* tag = vipTag.Get();
    GameManager* gm = GameManager::Instance();
    engine::Component* camera = gm ? gm->CameraPark<engine::Component>() : nullptr;
    if (!tag || !camera) return;
    tag->LookAt(camera->GetObject().Position());
    // LookAt turns the tag's forward axis to the camera; the half turn then shows the camera its
    // opposite side.
    tag->Rotate(glm::vec3(0.0f, 180.0f, 0.0f));
}

// False also when there is no agent or it is off the mesh, so callers treat such a tourist as
// still on its way and keep their order waiting.
bool Tourist::Stopped() {
    engine::NavMeshAgent* a = agent.Get();
    if (!a || !a->IsOnNavMesh()) return false;
    return a->IsStopped() && !a->PathPending();
}

// Unlike Stopped, this does not ask whether the agent is on the mesh. A missing agent is logged
// and gives false; the exception does not leave this method.
bool Tourist::CheckStop() {
    try {
        engine::NavMeshAgent* a = agent.Get();
        if (!a) throw std::runtime_error(fmt::format("tourist '{}' has no navigation agent", GetObject().Name()));
        return a->IsStopped() && !a->PathPending();
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        return false;
    }
}

void Tourist::SetWalking(float speed) {
    if (engine::Animator* model = animator.Get()) model->SetFloat("speed", speed);
}

void Tourist::Resume(const glm::vec3& destination) {
    if (!agent) return;
    agent->SetDestination(destination);
    // Clearing the flag makes Update watch for arrival again.
    agent->SetIsStopped(false);
    SetWalking(1.0f);
}

void Tourist::SetTarget(SlotPath* path) {
    if (!path) return;
    // The path and its stop distance are stored first; SetPath then calls back into SetAction with
    // the destination.
    currentPath = path;
    arriveDistance = path->stopRadius;
    path->SetPath(*this);
}

void Tourist::SetAction(const glm::vec3& destination, int index) {
    Resume(destination);
    // An index of -1 means a free spot near a path and gives Walk; 0 or more is a place in a
    // queue.
    state = index < 0 ? TouristState::Walk : TouristState::Quene;
    queneOrder = index;
}

// Runs the callback at once for a standing tourist. Otherwise it waits for Arrive, replacing an
// action already waiting.
void Tourist::GetNextAction(const Callback& callback) {
    if (Stopped()) {
        callback(*this);
        pendingAction = nullptr;
    } else {
        pendingAction = callback;
    }
}

// The new place is recorded even without a point to walk to, because the path has already decided
// on the move. A walking tourist first reaches its old point and then goes on to this one.
void Tourist::GetNextQuene(engine::Object* point, int index) {
    queneOrder = index;
    if (!point) return;
    if (Stopped()) {
        Resume(point->Position());
    } else {
        pendingQueuePoint = point;
    }
}

// Halts the agent and picks a direction to face: the service pad if the path has one, the park's
// joker node on a path of type 3, or else a random turn of up to 120 degrees either way.
void Tourist::Stop() {
    if (agent && agent->IsOnNavMesh()) agent->SetIsStopped(true);
    SetWalking(0.0f);
    engine::Object& self = GetObject();
    SlotPath* path = currentPath.Get();
    if (engine::Object* pad = path ? path->triggerNode.Get() : nullptr) {
        FaceFlat(self, pad->Position());
    } else if (path && path->typeIdx == 3) {
        Park* park = Park::Current();
        if (engine::Object* clown = park ? park->joker.Get() : nullptr) FaceFlat(self, clown->Position());
    } else {
        self.Rotate(glm::vec3(0.0f, engine::Random::RangeInclusive(-120.0f, 120.0f), 0.0f));
    }
    // Waits 3 to 15 seconds before the first idle clip, so tourists that stop together do not move
    // in step.
    idleTimer = engine::Random::RangeInclusive(3.0f, 15.0f);
}

// False means there is nowhere to go, and Arrive then makes the tourist stand.
bool Tourist::GetNextSlot() {
    Park* park = Park::Current();
    SlotPath* path = currentPath.Get();
    if (!park || !path) return false;
    SlotPath* next = park->GetNextTarget(path->typeIdx, this);
    if (!next) return false;
    // For type 5 the target is not set, so currentPath stays on the service path; GoPlay and
    // Arrive need it to find the facility of the ride.
    if (next->typeIdx == 5) {
        GoPlay();
    } else {
        SetTarget(next);
    }
    return true;
}

void Tourist::GoPlay() {
    state = TouristState::Play;
    SlotPath* path = currentPath.Get();
    Facility* facility = path ? path->facility.Get() : nullptr;
    engine::Object* entrance = facility ? facility->enterNode.Get() : nullptr;
    if (entrance) {
        Resume(entrance->Position());
    } else {
        SetWalking(1.0f);
    }
    // Replaces the small stop distance of the service path, so coming within 2 of the entrance
    // starts the ride.
    arriveDistance = 2.0f;
}

void Tourist::SetPlayState(engine::Object* seat) {
    engine::Object& self = GetObject();
    if (seat) self.SetParent(seat, false);
    // With the seat as parent, zero position and rotation put the tourist exactly on it.
    self.SetLocalPosition(glm::vec3(0.0f));
    self.SetLocalEulerAngles(glm::vec3(0.0f));
    if (engine::Animator* model = animator.Get()) {
        model->SetBool("isSit", true);
        model->SetFloat("speed", 0.0f);
    }
    // From now on the play node is the current path, so GetNextSlot chooses the next target by
    // that node's type.
    if (Park* park = Park::Current()) currentPath = park->playNode.Get();
}

void Tourist::SetEndState(const glm::vec3& position) {
    seatIdx = -1;
    Park* park = Park::Current();
    if (park) currentPath = park->playNode.Get();
    engine::Object& self = GetObject();
    if (engine::Object* spawn = park ? park->spawnNode.Get() : nullptr) self.SetParent(spawn, true);
    // Placed first, then set upright with only its heading kept, and the agent is switched on
    // after that, so it starts from the exit position and not from the seat. GetNextSlot comes
    // last because walking needs a working agent.
    self.SetPosition(position);
    self.SetLocalEulerAngles(glm::vec3(0.0f, self.LocalEulerAngles().y, 0.0f));
    if (engine::Animator* model = animator.Get()) model->SetBool("isSit", false);
    if (agent) agent->SetEnabled(true);
    GetNextSlot();
}

void Tourist::SetTouristInit(const std::shared_ptr<engine::AnimatorController>& controller) {
    if (engine::Animator* model = animator.Get()) model->SetController(controller);
    if (agent) agent->SetEnabled(true);
    // Joints, bodies and colliders are taken off the bones so that physics does not pull against
    // the animation; a tourist without a bone node is finished here.
    engine::Object* bones = boneNode.Get();
    if (!bones) return;
    // Joints first: they hold on to the bodies.
    for (auto* joint : bones->GetComponentsInChildren<engine::CharacterJoint>()) engine::Component::Destroy(joint);
    for (auto* body : bones->GetComponentsInChildren<engine::Rigidbody>()) engine::Component::Destroy(body);
    for (auto* collider : bones->GetComponentsInChildren<engine::Collider>()) engine::Component::Destroy(collider);
    bones->SetActive(true);
}

void Tourist::GetBalloon(const std::shared_ptr<engine::Material>& material) {
    if (engine::Animator* model = animator.Get()) model->SetBool("isCarry", true);
    if (Balloon* carried = balloon.Get()) {
        carried->SetMaterial(material);
        carried->GetObject().SetActive(true);
    }
    // Picks an effect from happy1 to happy7, so a draw of 3 plays happy3, offset 5 upwards.
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlayEffect(fmt::format("happy{}", engine::Random::RangeInclusive(1, 7)), &GetObject(),
                            glm::vec3(0.0f, 5.0f, 0.0f), true, 0.0f);
}

SlotPath* Tourist::CurrentPath() const {
    return currentPath.Get();
}

engine::NavMeshAgent* Tourist::Agent() const {
    return agent.Get();
}

bool Tourist::HasBalloon() const {
    const Balloon* carried = balloon.Get();
    // The balloon's own active flag is the record: Start hides it and GetBalloon shows it.
    return carried && carried->GetObject().ActiveSelf();
}

void Tourist::SetVIPInit() {
    if (agent) agent->SetEnabled(true);
    isVIP = true;
    if (engine::Object* tag = vipTag.Get()) tag->SetActive(true);
}

// Searches the children when the stored handle is empty, so SetShow and SetInCar also work on a
// tourist whose Awake has not run yet.
engine::Animator* Tourist::ModelAnimator() {
    if (engine::Animator* model = animator.Get()) return model;
    return GetObject().GetComponentInChildren<engine::Animator>(true);
}

void Tourist::SetShow() {
    if (engine::Animator* model = ModelAnimator()) model->SetFloat("speed", 1.0f);
}

void Tourist::SetInCar() {
    if (engine::Animator* model = ModelAnimator()) model->SetBool("isSit", true);
}

// Without an agent this gives 0, which looks the same as having arrived.
float Tourist::GetRemainDistance() {
    return agent ? agent->RemainingDistance() : 0.0f;
}

void Tourist::OnSpeedUpStart(GameEvent, engine::Component*, const std::any&) {
    // Walking speed and animation speed change together so the steps still fit the ground covered.
    // Both are set to fixed values, so a repeated event does not add up.
    if (agent) agent->speed = speedUpSpeed;
    if (engine::Animator* model = animator.Get()) model->SetSpeed(2.0f);
}

void Tourist::OnSpeedUpEnd(GameEvent, engine::Component*, const std::any&) {
    if (agent) agent->speed = walkSpeed;
    if (engine::Animator* model = animator.Get()) model->SetSpeed(1.0f);
}

}  // namespace game
