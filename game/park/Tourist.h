#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "game/core/GameEvent.h"
#include "game/core/Subscription.h"
#include "game/park/TouristState.h"

namespace engine {
class Animator;
class AnimatorController;
class Material;
class NavMeshAgent;
}  // namespace engine

namespace game {

class Balloon;
class SlotPath;

// One visitor of the park. It takes no decision about where to go: it asks the park for its next path,
// asks its path what to do at a queue point, and runs the callbacks paths hand it.
class Tourist : public engine::Component {
public:
    using Callback = std::function<void(Tourist&)>;
    static constexpr float walkSpeed = 3.5f;
    static constexpr float speedUpSpeed = 7.0f;

    static void Reflect(engine::FieldRegistrar<Tourist>& r);

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetTouristInit(const std::shared_ptr<engine::AnimatorController>& controller);
    void SetTarget(SlotPath* path);
    void SetAction(const glm::vec3& destination, int index);
    void GetNextAction(const Callback& callback);
    void GetNextQuene(engine::Object* point, int index);
    void Stop();
    bool CheckStop();
    bool GetNextSlot();
    void GoPlay();
    void SetPlayState(engine::Object* seat);
    void SetEndState(const glm::vec3& position);
    void SetLeave() { state = TouristState::Leave; }
    void GetBalloon(const std::shared_ptr<engine::Material>& material);
    bool HasBalloon() const;
    void SetVIPInit();
    void SetShow();
    void SetInCar();
    float GetRemainDistance();
    void OnSpeedUpStart(GameEvent id, engine::Component* sender, const std::any& payload);
    void OnSpeedUpEnd(GameEvent id, engine::Component* sender, const std::any& payload);

    TouristState State() const { return state; }
    SlotPath* CurrentPath() const;
    engine::NavMeshAgent* Agent() const;

    bool isVIP = false;
    int queneOrder = 0;
    int seatIdx = -1;
    engine::Handle<Balloon> balloon;
    engine::Handle<engine::Object> boneNode;
    engine::Handle<engine::Object> vipTag;
    float idleTimer = -1.0f;
    std::vector<std::string> idleAnims{"Standing_Mobile_Calling", "Standing_Texting", "Talking", "Standing_Shouting",
                                       "Standing_Talking"};
    float arriveDistance = 1.0f;

private:
    // Stopped and not computing a path; false for an agent that is off or off the mesh.
    bool Stopped();
    void Resume(const glm::vec3& destination);
    void Arrive();
    void PlayIdle();
    // A tourist stranded off the navigation surface is put back on it, or sent home.
    bool KeepOnMesh();
    void FaceVipTagToCamera();
    void SetWalking(float speed);
    engine::Animator* ModelAnimator();

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<SlotPath> currentPath;
    engine::Handle<engine::Object> pendingQueuePoint;
    Callback pendingAction;
    TouristState state = TouristState::None;
    Subscription onSpeedUpStart;
    Subscription onSpeedUpEnd;
};

}  // namespace game
