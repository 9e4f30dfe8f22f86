/*
 * Builds a road level with its bus and waiting people, replaces the bus after a wreck, and clears
 * everything away when the game goes to the park. CreatScene places the road first, then makes the
 * bus on its path, then fills the stops, which need the bus they serve. Later buses come through
 * CreateNewBusNow, at once or after a delay that can be cancelled, and the stops are then pointed
 * at the new one. People come from a pool through PreparePerson, which undoes what an earlier ride
 * left on them. Timers for hazards, thrown passengers and emotes run here because the manager
 * stays while buses are replaced.
 */
#include "game/road/BusManager.h"

#include <algorithm>
#include <string>

#include "engine/fx/ParticleSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/Engine.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/core/ObjectPoolManager.h"
#include "game/core/Profile.h"
#include "game/core/UserData.h"
#include "game/core/GameConstants.h"
#include "game/park/CameraCanival.h"
#include "game/park/Park.h"
#include "game/park/Player.h"
#include "game/road/Bus.h"
#include "game/road/Camera_Bus.h"
#include "game/road/ColliderLogic.h"
#include "game/road/PeopleControl.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BusManager);

namespace {

constexpr std::pair<Emote, const char*> kEmotes[] = {
    {Emote::angry, "Effects/EmojiAngry"},
    {Emote::angryscream, "Effects/EmojiAngry2"},
    {Emote::yawn, "Effects/EmojiYawn"},
};

ObjectPoolManager* Pools() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->ObjectPoolManager() : nullptr;
}

}  // namespace

void BusManager::Reflect(engine::FieldRegistrar<BusManager>& r) {
    r.Field("newController", &BusManager::newController)
        .Field("audioSource", &BusManager::audioSource)
        .Field("mapCreatePos", &BusManager::mapCreatePos);
}

// Road 1 serves levels up to 1; from level 2 on, the twenty roads 2 to 21 repeat. Level 21 gives
// (19 % 20) + 2 = 21, and level 22 gives (20 % 20) + 2 = 2.
int BusManager::RoadNumber(int level) { return level <= 1 ? 1 : ((level - 2) % 20) + 2; }

void BusManager::Awake() {
    // Bound now, so the park's start-up music can pause the road music before any road is built.
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (GameManager* manager = GameManager::Instance()) manager->SetBusManager(this);
}

// Without a profile this reads 0, which RoadNumber turns into road 1.
int BusManager::Level() const { return Profile::Instance() ? Profile::Instance()->Level() : 0; }
void BusManager::SetLevel(int value) {
    if (Profile* profile = Profile::Instance()) profile->SetLevel(value);
}
int BusManager::busModel() const { return Profile::Instance() ? Profile::Instance()->useBusModel() : 0; }
void BusManager::SetBusModel(int value) {
    if (Profile* profile = Profile::Instance()) profile->SetUseBusModel(value);
}

Camera_Bus* BusManager::CameraBus() const {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetComponent<Camera_Bus>() : nullptr;
}

// Runs once, from the first CreatScene. The pool has to exist before PreparePerson draws people
// from it.
void BusManager::SetUp() {
    initialized = true;
    audioSource = GetComponent<engine::AudioSource>();
    if (ObjectPoolManager* pools = Pools()) pools->CreateObjectPool<PeopleControl>(kPeoplePool);
    for (auto [emote, path] : kEmotes) phiz[emote] = engine::Resources::Load<engine::Template>(path);
}

void BusManager::CreatScene() {
    if (!initialized) SetUp();
    const int road = RoadNumber(Level());
    auto roadTemplate = engine::Resources::Load<engine::Template>("Prefabs/Road/" + std::to_string(road));
    if (!roadTemplate) return;
    engine::Object* line = roadTemplate->Instantiate();
    currentLine_ = line;
    // The road is moved before the bus is made, because Init puts the bus on a world-space point
    // of its path.
    PlaceRoad(*line);

    const std::optional<std::vector<engine::Handle<PeopleControl>>> initial =
        Profile::Instance() && Profile::Instance()->InPark() ? std::nullopt
                                                             : std::optional(MakeInitialPassengers());
    // The group is handed over but does not board yet: false keeps it hidden until the ad tips are
    // answered.
    Bus* bus = MakeBus(0, initial, false);

    engine::Object* checkPoints = engine::Object::Find("CheckPoints");
    if (!checkPoints) {
        engine::Log::Error("CheckPoints 为null");
        return;
    }
    if (bus) FillStops(*checkPoints, bus->GetObject());
    // The road HUD's bus button and slider open here once the HUD exists.
    if (engine::AudioSource* music = audioSource.Get()) music->SetEnabled(true);
}

// Shifts the whole road so that its Finish lands on mapCreatePos, without turning it. With the
// road at (0, 0, 0), Finish at (0, 0, 100) and the target at (5, 0, 20), the road moves to (5, 0,
// -80). If either node is missing, the road stays where it was instantiated.
void BusManager::PlaceRoad(engine::Object& road) {
    engine::Object* finish = road.FindChild("Finish");
    engine::Object* target = mapCreatePos.Get();
    if (!finish || !target) {
        engine::Log::Error("road '{}' cannot be placed: {}", road.Name(), finish ? "no mapCreatePos" : "no 'Finish'");
        return;
    }
    road.SetPosition(road.Position() + (target->Position() - finish->Position()));
}

Bus* BusManager::MakeBus(int point, const std::optional<std::vector<engine::Handle<PeopleControl>>>& initial,
                         bool addInitial) {
    // An out-of-range model falls back to the nearest valid one, so a negative value gives 0. The
    // saved value itself is not changed.
    int model = busModel();
    if (model < 0 || model >= GameConstants::kBusModels) {
        engine::Log::Error("saved bus model {} does not exist; using bus {}", model, std::clamp(model, 0, GameConstants::kBusModels - 1));
        model = std::clamp(model, 0, GameConstants::kBusModels - 1);
    }
    auto busTemplate = engine::Resources::Load<engine::Template>("Prefabs/Bus/" + std::to_string(model));
    if (!busTemplate) return nullptr;
    engine::Object* object = busTemplate->Instantiate();
    currentBus_ = object;
    Bus* bus = object->AddComponent<Bus>();
    engine::Object* road = currentLine_.Get();
    engine::Object* path = road ? road->FindChild("PathLine") : nullptr;
    // The path has to be in Lines before Init below, which places the bus on one of its points.
    if (auto* line = path ? path->GetComponent<engine::LineRenderer>() : nullptr)
        bus->Lines.emplace_back(line);
    else
        engine::Log::Error("the road has no 'PathLine' for the bus to follow");
    object->SetName(ColliderLogic::kBusName);
    bus->Init(point, initial, addInitial);
    if (Camera_Bus* camera = CameraBus()) camera->SetTarget(object);
    return bus;
}

// Each stop gets 8 to 11 people, scattered around its first child or around the stop itself if it
// has no children.
void BusManager::FillStops(engine::Object& checkPoints, engine::Object& bus) {
    for (auto& child : checkPoints.Children()) {
        engine::Object& stop = *child;
        const int count = engine::Random::RangeInclusive(8, 11);
        auto* logic = stop.AddComponent<ColliderLogic>();
        logic->tran = &bus;
        engine::Object* spot = stop.ChildCount() > 0 ? stop.Child(0) : &stop;
        std::vector<engine::Handle<PeopleControl>> people;
        people.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            // The offsets follow the world axes, not the spot's own facing: up to 2 units to one
            // side in x, and up to 2 either way in z.
            const float rx = engine::Random::RangeInclusive(-2.0f, 0.0f);
            const float rz = engine::Random::RangeInclusive(-2.0f, 2.0f);
            const glm::vec3 at = spot->Position() + glm::vec3(rx, 0.0f, rz);
            const glm::quat facing = spot->Rotation();
            // The callback runs before PreparePerson returns, so it can capture the loop's locals
            // by reference.
            people.emplace_back(PreparePerson([&](engine::Object& person) {
                person.SetPositionAndRotation(at, facing);
                if (auto* walker = person.GetComponent<PeopleControl>()) walker->startPos = at;
            }));
        }
        logic->peoples = std::move(people);
    }
}

// Takes a person from the pool and resets what a ride may have changed: the star, the limb
// physics, the success flag, the walker and the animator. The node is activated last, so the
// person is already placed and reset when it appears. Returns null without a pool or when no
// person could be made.
PeopleControl* BusManager::PreparePerson(const std::function<void(engine::Object&)>& place) {
    ObjectPoolManager* pools = Pools();
    if (!pools) return nullptr;
    PeopleControl* person = pools->CustomGetT<PeopleControl>(kPeoplePool, [] {
        const int look = engine::Random::RangeInclusive(1, kPersonLooks);
        auto personTemplate = engine::Resources::Load<engine::Template>("Prefabs/PeoPleBus/" + std::to_string(look));
        if (!personTemplate) return static_cast<PeopleControl*>(nullptr);
        engine::Object* made = personTemplate->Instantiate();
        auto* walker = made->GetComponent<PeopleControl>();
        return walker ? walker : made->AddComponent<PeopleControl>();
    });
    if (!person) return nullptr;
    engine::Object& node = person->GetObject();
    if (node.ChildCount() > 0 && node.Child(0)->ChildCount() > 0) node.Child(0)->Child(0)->SetActive(false);
    // A returned person is still inactive here, so the searches have to include inactive objects.
    // Making the bodies kinematic and switching the limb colliders off undoes LaunchStruckPerson.
    if (auto* body = node.GetComponentInChildren<engine::Rigidbody>(true)) body->SetIsKinematic(true);
    for (auto* joint : node.GetComponentsInChildren<engine::CharacterJoint>(true)) {
        if (auto* collider = joint->GetObject().GetComponent<engine::Collider>()) collider->SetEnabled(false);
        if (auto* body = joint->GetObject().GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    }
    if (place) place(node);
    person->isSuccess = false;
    // A person delivered earlier had its walker switched off; it walks again from here on.
    person->SetEnabled(true);
    // Ragdoll switches the animator off, so a person who was thrown needs it on again.
    if (auto* animator = node.GetComponentInChildren<engine::Animator>(true)) {
        if (newController) animator->SetController(newController);
        animator->SetEnabled(true);
    }
    node.SetActive(true);
    return person;
}

std::vector<engine::Handle<PeopleControl>> BusManager::MakeInitialPassengers() {
    const int count = engine::Random::RangeInclusive(8, 11);
    std::vector<engine::Handle<PeopleControl>> people;
    people.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) people.emplace_back(PreparePerson());
    return people;
}

engine::Object* BusManager::CreateNewBusNow(int point, bool keepInitial) {
    engine::Object* old = currentBus_.Get();
    Bus* oldBus = old ? old->GetComponent<Bus>() : nullptr;
    // Read before the old bus is destroyed, since that bus holds the answer.
    const bool keep = keepInitial && oldBus && oldBus->InitialGroupRode();
    engine::Object::Destroy(old);
    const bool inPark = Profile::Instance() && Profile::Instance()->InPark();
    // Only a start at point 0 outside the park gets a new group. keep decides whether that group
    // boards at once, so at a later point it has nobody to act on.
    const std::optional<std::vector<engine::Handle<PeopleControl>>> initial =
        point == 0 && !inPark ? std::optional(MakeInitialPassengers()) : std::nullopt;
    Bus* bus = MakeBus(point, initial, keep);
    if (!bus) return nullptr;
    // The stops still refer to the old bus, so each is pointed at the new one.
    for (auto* stop : engine::Engine::Get().GetWorld().FindAll<ColliderLogic>()) stop->tran = &bus->GetObject();
    return &bus->GetObject();
}

void BusManager::CreateNewBus(int point, engine::Object* obstacle) {
    // A second call replaces the pending respawn instead of adding another.
    CancelRespawn();
    // The bus restarts some points back but never before the start: a point below kRespawnStepBack
    // is clamped to 0, and outside the park that also brings a new initial group.
    respawnRoutine = StartRoutine(CreateNewBustor(std::max(point - kRespawnStepBack, 0), obstacle));
}

engine::Routine BusManager::CreateNewBustor(int point, engine::Handle<engine::Object> obstacle) {
    co_await engine::WaitForSeconds(kRespawnDelay);
    if (engine::Object* left = obstacle.Get()) engine::Object::Destroy(left);
    CreateNewBusNow(point, false);
    // The game thaws only after the attempt to place the new bus, not during the delay.
    GameState::Unfreeze(GameState::FreezeReason::Wreck);
}

void BusManager::CreatePhiz(Emote emote, engine::Object* parent, const glm::vec3& position) {
    auto found = phiz.find(emote);
    if (found == phiz.end() || !found->second) {
        engine::Log::Error("no emote effect {}", static_cast<int>(emote));
        return;
    }
    engine::Object* effect = found->second->Instantiate(parent);
    effect->SetPosition(position);
    if (emote == Emote::yawn) effect->SetLocalScale(glm::vec3(2.0f));
    effect->SetParent(parent, true);
    // Faces where the camera is at this moment; the effect is not turned again here as the camera
    // moves.
    if (engine::Camera* camera = engine::Camera::Main()) effect->LookAt(camera->GetObject().Position());
    if (auto* particles = effect->GetComponent<engine::ParticleSystem>()) particles->Play();
    StartRoutine(DestroyEmoteLater(effect));
}

engine::Routine BusManager::DestroyEmoteLater(engine::Handle<engine::Object> effect) {
    co_await engine::WaitForSeconds(kEmoteSeconds);
    engine::Object::Destroy(effect.Get());
}

void BusManager::ToggleSceneToPark() {
    RemoveScene();
    if (Camera_Bus* camera = CameraBus()) camera->SetEnabled(false);
    if (CameraCanival* camera = CameraCanival::Current()) {
        camera->SwitchToPark();
        camera->SetParkView();
    }
    if (Player* player = Player::Current()) player->SetEnableMove(true);
    // This flag is what makes CreatScene and CreateNewBusNow leave out the initial group.
    if (Profile* profile = Profile::Instance()) profile->SetInPark(true);
    if (Park* park = Park::Current()) park->BeginPark();
}

void BusManager::RemoveScene() {
    // Comes first: a respawn that fired after the removal would put a bus into a scene without its
    // road.
    CancelRespawn();
    engine::Object::Destroy(currentLine_.Get());
    engine::Object::Destroy(currentBus_.Get());
    currentLine_.Reset();
    currentBus_.Reset();
    GameState::Clear();
}

void BusManager::OpenOrCloseAudioSource(bool on) {
    engine::AudioSource* music = audioSource.Get();
    if (!music) return;
    if (on) {
        // Switching on starts the track from the beginning rather than from where it was paused.
        music->SetTime(0.0);
        music->Play();
    } else {
        music->Pause();
    }
}

void BusManager::CancelRespawn() {
    StopRoutine(respawnRoutine);
    respawnRoutine = {};
}

void BusManager::DestroyLater(engine::Object* obj, float seconds) {
    if (obj) StartRoutine(DestroyAfter(obj, seconds));
}

void BusManager::ReturnPersonLater(engine::Object* person, float seconds) {
    if (person) StartRoutine(ReturnAfter(person, seconds));
}

// Takes a handle rather than a pointer, since something else may destroy the object during the
// wait.
engine::Routine BusManager::DestroyAfter(engine::Handle<engine::Object> obj, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Object::Destroy(obj.Get());
}

engine::Routine BusManager::ReturnAfter(engine::Handle<engine::Object> person, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    engine::Object* p = person.Get();
    if (!p) co_return;
    p->SetActive(false);
    ObjectPoolManager* pools = Pools();
    // Needs both the walker and the pool; lacking either, the person stays hidden and is not
    // returned.
    if (auto* walker = p->GetComponent<PeopleControl>(); walker && pools) pools->ReturnToParent(kPeoplePool, walker);
}

}  // namespace game
