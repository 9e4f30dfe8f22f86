#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"
#include "engine/time/Routine.h"
#include "game/core/GameEvent.h"
#include "game/core/Subscription.h"

namespace game {

class PeopleControl;

// The player's bus on the road: holding the screen drives it along the road's path, the stops fill
// its seats, and at the last point its passengers walk to the park's drop-off and the level is won.
// The bus manager makes one per road and replaces it rather than resetting it.
class Bus : public engine::Component {
public:
    // The first-ad-tips pop-up's answer, the payload of UI_First_AD_TIPS_BACK.
    enum class AdTipsAnswer : std::int32_t {
        CLOSE = 0,
        AD_ADD = 1,
    };

    using People = std::optional<std::vector<engine::Handle<PeopleControl>>>;

    static constexpr float kArrivalRadius = 2.0f;
    static constexpr float kTopSpeed = 22.5f;
    static constexpr float kAcceleration = 11.0f;     // per second while held
    static constexpr float kBrakeFactor = 1.8f;       // letting go slows by 11 x 1.8 per second
    static constexpr float kCoastSeconds = 2.5f;
    static constexpr float kGrowthPerSeat = 0.002f;
    static constexpr float kTurnRate = 10.0f;
    static constexpr int kResetPoint = 10;      // the restart button shows from here on
    static constexpr int kBusButtonPoint = 3;   // the bus-picker button hides from here on
    static constexpr int kLayoutChild = 3;      // the template's "Bus" node

    // The most recently made bus; none once it is destroyed.
    static Bus* Instance() { return instance.Get(); }

    // Places the bus on path point startPoint and arms it; initial passengers wait on the seats,
    // boarding at once when addInitial is set and hidden until the first-ad tips are answered otherwise.
    void Init(int startPoint, const People& initial, bool addInitial);
    // True when the bus was given a group of initial passengers with at least one person in it.
    bool BeAddInitPeople() const;
    // The group rode: it boarded at once, or its rewarded ad paid out. Only such a group rides the
    // next bus too; one left hidden was never earned.
    bool InitialGroupRode() const;

    void OnAdTipsShown(GameEvent id, engine::Component* sender, const std::any& payload);
    void OnAdTipsAnswer(GameEvent id, engine::Component* sender, const std::any& payload);
    // A passenger reached the drop-off node.
    void OnPassengerDelivered(engine::Object* person);

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The hazards (the collision half of the bus). A "Trap" volume turns solid as the bus enters it;
    // the collision that follows slows the bus and knocks, throws or wrecks by the hazard's trap type.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The revive ad has rewarded: a new bus at the crash point, fresh people running to it. Only for
    // the wrecked bus that is still the current one.
    void ReviveAds();
    void CloseReviveBtn();
    void LaunchRagdoll(engine::Object* person, const glm::vec3& velocity);
    // As a ragdoll, without the thrown passenger's star.
    void LaunchStruckPerson(engine::Object* person, const glm::vec3& velocity);
    bool IsWrecked() const { return isWrecked; }

    std::vector<engine::Handle<engine::LineRenderer>> Lines;
    std::vector<engine::Handle<engine::Object>> lostPassengers;
    int lineIndex = 0;
    int current = 0;
    float currentSpeed = 0.0f;
    float coastTimer = 0.0f;
    bool isAccelerating = false;
    bool isArrived = false;
    glm::vec3 moveDirection{0.0f};
    std::vector<engine::Handle<engine::Object>> debris;
    engine::Handle<engine::Object> body;
    int lastSeatCount = 0;
    engine::Handle<engine::Object> EndPoint;
    engine::Handle<engine::Object> sits;
    engine::Handle<engine::Object> door;
    engine::Handle<engine::Object> emoteAnchor;
    bool isStarted = false;
    bool resetShown = false;
    bool busButtonHidden = false;
    float revivePromptTime = 0.0f;
    bool revivePromptOn = false;
    People initialPassengers;
    bool awaitingAdTips = false;
    bool addInitialPeople = false;

private:
    void FindParts();
    engine::LineRenderer* CurrentLine() const;
    // Point `index` of the current line in world space, the index kept on the line.
    glm::vec3 PathPoint(int index) const;
    void GrowBody();
    void ReadInput();
    void MoveAndTurn();
    // Returns false when the bus arrived empty (the rest of the step is skipped).
    bool Steer();
    void ChangeSpeed();
    // The last point: an empty bus fails, otherwise the door opens and the passengers get off.
    bool Arrive();
    void ReleaseInitialPassengers();
    void BoardInitialPassengers();
    // The player chose the ad for extra passengers: they board only if it rewards.
    void AskForInitialPassengers();
    int SeatCount() const;

    void StartShake();
    engine::Routine Shake();
    void ThrowOffOne();
    void Wreck(engine::Object& hit);
    void BreakUpBody();
    engine::Routine Ragdoll(engine::Handle<engine::Animator> animator, glm::vec3 velocity);
    void ShowRevivePrompt();
    // The thrown passengers back to the pool and the debris gone, when the wrecked bus goes.
    void ReleaseWreck();

    bool won = false;
    // Set once by a wreck: the bus takes no more hits until it is replaced.
    bool isWrecked = false;
    bool initialRewardGranted = false;
    Subscription onAdTipsAnswer;
    Subscription onAdTipsShown;
    static engine::Handle<Bus> instance;
};

}  // namespace game
