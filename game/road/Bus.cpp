/*
 * Drives the bus along a chain of lines and unloads its passengers at the end. Init places it and
 * either starts it or leaves it waiting for the ad tips answer. After that the work is split:
 * Update reads the pedal and moves the bus, while FixedUpdate picks the next point and direction
 * and changes the speed. The two halves share current, moveDirection, currentSpeed and coastTimer.
 * On the last point Arrive sends the riders to the drop-off, and OnPassengerDelivered declares the
 * win when the seats are empty.
 */
#include "game/road/Bus.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "game/ads/AdsContr.h"
#include "game/ads/RewardType.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/Profile.h"
#include "game/core/SoundManager.h"
#include "game/park/Park.h"
#include "game/park/Tourist.h"
#include "game/road/BusManager.h"
#include "game/road/PeopleControl.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Bus);

engine::Handle<Bus> Bus::instance;

namespace {

constexpr float kRevivePromptSeconds = 4.0f;

// Coinciding points give a zero vector instead of a division by zero; callers test for it before
// building a rotation.
glm::vec3 DirectionOrZero(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length > 0.00001f ? d / length : glm::vec3(0.0f);
}

}  // namespace

void Bus::Awake() { instance = this; }

// The model and the emote anchor are found by position, as the first child of the layout and of
// the root, so the order of children in the prefab matters.
void Bus::FindParts() {
    engine::Object& root = GetObject();
    engine::Object* layout = root.FindChild("Bus");
    if (!layout) {
        engine::Log::Error("bus '{}' has no child 'Bus'", root.Name());
        return;
    }
    sits = layout->FindChild("Sits");
    door = layout->FindChild("door");
    body = layout->ChildCount() > 0 ? layout->Child(0) : nullptr;
    emoteAnchor = root.ChildCount() > 0 ? root.Child(0) : nullptr;
    if (!sits) engine::Log::Error("bus '{}' has no seats 'Bus/Sits'", root.Name());
}

void Bus::Start() {
    // A test scene without the park gives the drop-off node itself.
    if (Park* park = GameManager::Instance() ? GameManager::Instance()->Park() : nullptr) EndPoint = park->downNode;
    FindParts();
    onAdTipsAnswer = Subscription(GameEvent::UI_First_AD_TIPS_BACK, this, &Bus::OnAdTipsAnswer);
    onAdTipsShown = Subscription(GameEvent::UI_First_AD_TIPS_POP_OK, this, &Bus::OnAdTipsShown);
}

engine::LineRenderer* Bus::CurrentLine() const {
    if (lineIndex < 0 || lineIndex >= static_cast<int>(Lines.size())) return nullptr;
    return Lines[static_cast<std::size_t>(lineIndex)].Get();
}

glm::vec3 Bus::PathPoint(int index) const {
    engine::LineRenderer* line = CurrentLine();
    // With no usable line the bus's own position stands in, so the distance to the target is zero
    // and it does not move.
    if (!line || line->PositionCount() == 0) return GetObject().Position();
    return line->WorldPoint(std::clamp(index, 0, line->PositionCount() - 1));
}

void Bus::Init(int startPoint, const People& initial, bool addInitial) {
    addInitialPeople = addInitial;
    initialPassengers = initial;
    // Init may run before Start, and the passengers below need the seats node.
    if (!sits) FindParts();
    if (initial) {
        for (auto& entry : *initial) {
            PeopleControl* person = entry.Get();
            if (!person) continue;
            engine::Object& node = person->GetObject();
            node.SetParent(sits.Get(), true);
            node.SetLocalPosition(glm::vec3(0.0f));
            // Passengers not yet added wait hidden on the seats until BoardInitialPassengers shows
            // them or ReleaseInitialPassengers gives them back.
            node.SetActive(addInitial);
            if (addInitial) person->StartMove(&GetObject());
        }
    }
    // Kept unclamped: Steer compares with >=, so a start past the end counts as the end.
    current = startPoint;
    // A revive at the last segment, or a wreck after arrival, asks for a point at or past the end:
    // the bus stands on the last point, facing along the last segment.
    engine::LineRenderer* line = CurrentLine();
    const int count = line ? line->PositionCount() : 0;
    const int at = std::clamp(startPoint, 0, std::max(count - 1, 0));
    if (at != startPoint) engine::Log::Warning("bus start point {} lies off a path of {} points", startPoint, count);
    if (count > 0) {
        const glm::vec3 here = PathPoint(at);
        // On a path of 5 points, a start at 4 has no next point, so the bus faces from point 3 to
        // point 4. A single point gives no direction and the rotation is left alone.
        const glm::vec3 facing = at + 1 < count ? DirectionOrZero(here, PathPoint(at + 1))
                                 : at > 0      ? DirectionOrZero(PathPoint(at - 1), here)
                                               : glm::vec3(0.0f);
        GetObject().SetPosition(here);
        if (facing != glm::vec3(0.0f)) GetObject().SetRotation(engine::LookRotation(facing));
    }
    // From zero, the next GrowBody adds the growth for all passengers already seated.
    lastSeatCount = 0;
    engine::Prefs::SetFloat("LevelStartTime", engine::Time::TimeSinceStart());
    Profile* profile = Profile::Instance();
    // Only a fresh run from point 0, outside the park and without added passengers, waits for the
    // ad tips.
    if (startPoint != 0 || (profile && profile->InPark()) || addInitial)
        isStarted = true;
    else
        awaitingAdTips = true;
}

bool Bus::BeAddInitPeople() const { return initialPassengers && !initialPassengers->empty(); }

// Only stops Update from asking again; the bus still waits for the answer before it drives.
void Bus::OnAdTipsShown(GameEvent, engine::Component*, const std::any&) { awaitingAdTips = false; }

void Bus::OnAdTipsAnswer(GameEvent, engine::Component*, const std::any& payload) {
    const auto* answer = std::any_cast<AdTipsAnswer>(&payload);
    if (answer && *answer == AdTipsAnswer::CLOSE) ReleaseInitialPassengers();
    if (answer && *answer == AdTipsAnswer::AD_ADD)
        if (AdsContr* ads = AdsContr::INSTANCE.Get()) {
            // The reward may come after this bus has been replaced; then it boards nobody.
            engine::Handle<Bus> self(this);
            ads->ShowRewardedAd(RewardType::AddPerson, [self] {
                if (Bus* bus = self.Get()) bus->BoardInitialPassengers();
            });
        }
    // Whatever the answer, the bus is released here, without waiting for the reward callback.
    isStarted = true;
}

void Bus::ReleaseInitialPassengers() {
    if (!initialPassengers) return;
    GameManager* manager = GameManager::Instance();
    ObjectPoolManager* pools = manager ? manager->ObjectPoolManager() : nullptr;
    for (auto& entry : *initialPassengers) {
        PeopleControl* person = entry.Get();
        if (!person) continue;
        person->GetObject().SetActive(false);
        if (pools) pools->ReturnToParent(BusManager::kPeoplePool, person);
    }
    // Dropping the list turns a later board or release call into a no-op, so passengers handed
    // back to the pool are not touched again.
    initialPassengers.reset();
}

void Bus::BoardInitialPassengers() {
    if (!initialPassengers) return;
    for (auto& entry : *initialPassengers) {
        PeopleControl* person = entry.Get();
        if (!person) continue;
        person->GetObject().SetActive(true);
        person->StartMove(&GetObject());
    }
}

// Counts the children of the seats node, so this is the number of passengers aboard, not the
// capacity.
int Bus::SeatCount() const { return sits ? sits->ChildCount() : 0; }

void Bus::Update() {
    if (awaitingAdTips) {
        // Asked again each frame until OnAdTipsShown clears the flag, so a request posted before
        // anyone listens is not lost.
        if (EventManager* events = EventManager::Instance())
            events->PostNotification(GameEvent::UI_First_AD_TIPS_POP, this);
        return;
    }
    if (revivePromptOn && engine::Time::TimeSinceStart() > revivePromptTime + kRevivePromptSeconds)
        revivePromptOn = false;
    if (isArrived || GameState::isFrozen() || !isStarted) return;
    GrowBody();
    if (current >= kResetPoint && !resetShown) resetShown = true;
    if (current >= kBusButtonPoint && !busButtonHidden) busButtonHidden = true;
    ReadInput();
    // Movement needs the pedal or the coast time; once both are over the bus stands, even if some
    // speed is left.
    if (!isAccelerating && coastTimer <= 0.0f) return;
    MoveAndTurn();
}

void Bus::GrowBody() {
    const int n = SeatCount();
    engine::Object* model = body.Get();
    if (n == lastSeatCount || !model) return;
    // Only the change in passengers is applied: going from 3 to 5 adds two steps of growth, and
    // losing one takes a step away.
    const float step = static_cast<float>(n - lastSeatCount) * kGrowthPerSeat;
    model->SetLocalScale(model->LocalScale() + glm::vec3(step));
    lastSeatCount = n;
}

void Bus::ReadInput() {
    // A press that starts on a button is for the button, not for the pedal.
    if (engine::Input::PointerDown() && !isAccelerating && !engine::Input::IsPointerOverUI()) isAccelerating = true;
    // Releasing the pedal does not stop the bus at once; the timer lets it roll on while
    // ChangeSpeed brakes it.
    if (engine::Input::PointerUp() && isAccelerating) {
        isAccelerating = false;
        coastTimer = kCoastSeconds;
    }
}

void Bus::MoveAndTurn() {
    engine::Object& self = GetObject();
    // One long frame must not carry the bus past the point it is heading for, or it would turn back.
    const float reach = glm::length(PathPoint(current) - self.Position());
    // At speed 20 a frame of 0.05 seconds would cover 1.0; with 0.2 left to the point, the bus
    // moves 0.2.
    const float travel = std::min(currentSpeed * engine::Time::DeltaTime(), reach);
    self.SetPosition(self.Position() + moveDirection * travel);
    // A zero direction cannot give a look rotation, so forward is used until Steer sets a new one.
    if (moveDirection == glm::vec3(0.0f)) moveDirection = glm::vec3(0.0f, 0.0f, 1.0f);
    self.SetRotation(engine::Slerp(self.Rotation(), engine::LookRotation(moveDirection),
                                   kTurnRate * engine::Time::FixedDeltaTime()));
}

void Bus::FixedUpdate() {
    if (isArrived || GameState::isFrozen() || !isStarted) return;
    // Steer returns false when the bus arrives empty, and the speed and coast time are then left
    // as they are.
    if ((isAccelerating || coastTimer > 0.0f) && !Steer()) return;
    ChangeSpeed();
    // Coast time runs down only while the pedal is up.
    if (coastTimer > 0.0f && !isAccelerating) coastTimer -= engine::Time::FixedDeltaTime();
}

bool Bus::Steer() {
    const glm::vec3 target = PathPoint(current);
    const glm::vec3 position = GetObject().Position();
    moveDirection = DirectionOrZero(position, target);
    // A point counts as reached within a radius, since the bus need not land on it exactly.
    if (glm::length(target - position) >= kArrivalRadius) return true;
    engine::LineRenderer* line = CurrentLine();
    // Without a line, last is 0 and the target is the bus's own position, so the run ends at once.
    const int last = line ? line->PositionCount() - 1 : 0;
    const bool lastLine = lineIndex >= static_cast<int>(Lines.size()) - 1;
    if (lastLine && current >= last && !isArrived && !Arrive()) return false;
    // The end of an inner line leads to the next: with three lines and lineIndex 1, reaching the
    // last point gives lineIndex 2 and current 0.
    if (!lastLine && current >= last) {
        ++lineIndex;
        current = 0;
    } else {
        ++current;
    }
    return true;
}

void Bus::ChangeSpeed() {
    const float dt = engine::Time::FixedDeltaTime();
    // The limit is tested before adding, so the speed may end up to one step above kTopSpeed and
    // then holds. A standing start jumps to 1 first.
    if (currentSpeed <= kTopSpeed && isAccelerating) {
        if (currentSpeed <= 0.0f) currentSpeed = 1.0f;
        currentSpeed += kAcceleration * dt;
    } else if (currentSpeed > 0.0f && !isAccelerating) {
        currentSpeed = std::max(0.0f, currentSpeed - kAcceleration * kBrakeFactor * dt);
    }
}

bool Bus::Arrive() {
    // Set before the seat check, so Update and FixedUpdate stop driving for an empty bus too.
    isArrived = true;
    if (SeatCount() == 0) {
        // The fail panel and the restart button come with the road HUD.
        return false;
    }
    engine::Tween::Scale(GetObject(), glm::vec3(1.0f), 1.0f);
    if (auto* animator = GetObject().GetComponentInChildren<engine::Animator>()) animator->SetBool("isOpen", true);
    engine::Object* dropOff = EndPoint.Get();
    if (!dropOff) {
        engine::Log::Warning("the bus arrived with no drop-off node; nobody gets off");
        return true;
    }
    // Walk a copy: each passenger leaves the seats on arrival, which changes the list.
    std::vector<engine::Handle<engine::Object>> riders;
    for (auto& child : sits->Children()) riders.emplace_back(child.get());
    for (auto& rider : riders) {
        engine::Object* person = rider.Get();
        // Passengers still hidden on the seats never boarded, so they are not sent to the
        // drop-off.
        if (!person || !person->ActiveSelf()) continue;
        if (auto* walker = person->GetComponent<PeopleControl>())
            walker->StartMovePos(dropOff, door.Get(), [this](engine::Object* p) { OnPassengerDelivered(p); });
    }
    return true;
}

void Bus::OnPassengerDelivered(engine::Object* person) {
    auto* walker = person ? person->GetComponent<PeopleControl>() : nullptr;
    // The walk is over, so PeopleControl is switched off before the park or the pool takes the
    // person.
    if (walker) walker->SetEnabled(false);
    GameManager* manager = GameManager::Instance();
    Park* park = manager ? manager->Park() : nullptr;
    auto* tourist = person ? person->GetComponent<Tourist>() : nullptr;
    if (park && tourist) {
        park->GetPeople(tourist);
    } else if (ObjectPoolManager* pools = manager ? manager->ObjectPoolManager() : nullptr; pools && walker) {
        // Without a park to take them in (a test scene), delivered passengers go back to the pool.
        person->SetActive(false);
        pools->ReturnToParent(BusManager::kPeoplePool, walker);
    }
    // Runs for each delivered passenger, but the win waits for the last seat to empty, and the
    // flag keeps it from being declared twice.
    if (SeatCount() != 0 || won) return;
    won = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("win", 1.0f);
    if (BusManager* buses = manager ? manager->BusManager() : nullptr) buses->OpenOrCloseAudioSource(false);
}

}  // namespace game
