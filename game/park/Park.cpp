/*
 * Moves visitors between two idle lists, one at the entrance and one at the centre, and the paths
 * that lead to gates and facilities. Tourists enter through RestoreCrowd, GetPeople or MakeVIPIn;
 * GetNextTarget answers where one goes next, while CallToQuene works the other way and pulls an
 * idle tourist into a given path. The lists hold handles that may be dead or belong to someone
 * already queueing, so they are filtered when used. The head count lives in the profile and has to
 * follow arrivals and departures, because the next game start rebuilds the crowd from it.
 */
#include "game/park/Park.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "game/ads/AdsContr.h"
#include "game/core/EffectManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/core/SoundManager.h"
#include "game/park/CameraCanival.h"
#include "game/park/MoneyHub.h"
#include "game/park/Player.h"
#include "game/park/SlotPath.h"
#include "game/park/Tourist.h"
#include "game/road/BusManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Park);

namespace {
// The key shared by Invoke and CancelInvoke; both have to use the same name or EndPark could not
// stop the timer.
constexpr const char* kPlaceMoneyBox = "PlaceMoneyBox";
}

void Park::Reflect(engine::FieldRegistrar<Park>& r) {
    r.Field("spawnNode", &Park::spawnNode)
        .Field("moneyNode", &Park::moneyNode)
        .Field("downNode", &Park::downNode)
        .Field("playNode", &Park::playNode)
        .Field("joker", &Park::joker)
        .Field("waitNode", &Park::waitNode)
        .Field("centerNode", &Park::centerNode)
        .Field("leaveNode", &Park::leaveNode)
        .Field("gateMoneyHub", &Park::gateMoneyHub)
        .Field("aniControl", &Park::aniControl)
        .Field("moneyBox", &Park::moneyBox)
        .Field("moneyBoxNode", &Park::moneyBoxNode)
        .Field("vipNode", &Park::vipNode)
        .Field("vipCarNode", &Park::vipCarNode)
        .Field("audioSnapNormal", &Park::audioSnapNormal)
        .Field("audioSnapBuilding", &Park::audioSnapBuilding);
}

// Null until a park has registered in Awake, and also without a game manager, so callers have to
// check.
Park* Park::Current() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->Park() : nullptr;
}

void Park::Awake() {
    // Listening first: registering may complete the set and post the game start at once.
    onGameStart = Subscription(GameEvent::OnGameStart, this, &Park::OnGameStart);
    if (GameManager* gm = GameManager::Instance()) gm->SetPark(this);
}

// Rebuilds the crowd, then sets up either the park or the road, depending on where the profile
// says the player was. The crowd comes first in both cases, so it is already there when the player
// arrives later from the road.
void Park::OnGameStart(GameEvent, engine::Component*, const std::any&) {
    RestoreCrowd();
    if (engine::Object* stage = vipNode.Get()) {
        // A camera below the VIP node is preferred, and one above it is the fallback; its picture
        // goes into the game manager's texture instead of the screen.
        engine::Camera* camera = stage->GetComponentInChildren<engine::Camera>(true);
        if (!camera) camera = stage->GetComponentInParent<engine::Camera>();
        GameManager* gm = GameManager::Instance();
        if (camera && gm) camera->targetTexture = gm->vipRT;
    }
    Profile* profile = Profile::Instance();
    CameraCanival* camera = CameraCanival::Current();
    Player* player = Player::Current();
    if (profile && profile->InPark()) {
        if (camera) {
            camera->SwitchToPark();
            camera->SetParkViewInstance();
        }
        ToShowMoney();
        if (player) player->ShowTip();
        if (engine::Object* car = vipCarNode.Get()) car->SetActive(profile->GetFacilityRemain(0, 0) == 0);
        AdsContr::ActiveParkTimer();
    } else {
        GameManager* manager = GameManager::Instance();
        BusManager* buses = manager ? manager->BusManager() : nullptr;
        // The scene is created before currentBus is asked for, since the camera is to follow that
        // bus. Without a bus manager it is given null.
        if (buses) buses->CreatScene();
        if (player) player->SetEnableMove(false);
        if (camera) camera->SwitchToRoad(buses ? buses->currentBus() : nullptr);
        PlayInitMusic(false);
    }
}

void Park::RestoreCrowd() {
    Profile* profile = Profile::Instance();
    if (!profile) return;
    int n = profile->PeopleCount();
    if (n > GameConstants::maxParkPeople) {
        n = GameConstants::maxParkPeople;
        // The trimmed number is written back, so that later changes to the count start from the
        // crowd really restored.
        profile->SetPeopleCount(n);
    }
    const bool inPark = profile->InPark();
    for (int i = 1; i <= n; ++i) {
        Tourist* tourist = CreateTourist();
        if (!tourist) continue;
        // With 30 saved visitors and the player in the park, 1 to 20 wait at the entrance and 21
        // to 30 go to the centre; on the road all 30 go to the centre. No one is added to the
        // count here, as they are already in it.
        if (i <= waitingAtStart && inPark) {
            tourist->SetTarget(waitNode.Get());
            waitingTourists.emplace_back(tourist);
        } else {
            // Centre visitors are put there directly, while those for the entrance walk from the
            // spawn node.
            if (SlotPath* center = centerNode.Get()) tourist->GetObject().SetPosition(center->GetObject().Position());
            tourist->SetTarget(centerNode.Get());
            centerTourists.emplace_back(tourist);
        }
    }
    UpdateCrowdSounds();
}

// Makes one visitor from a random model, numbered 1 to 23 with both ends included. Returns null
// when the template is missing or has no Tourist; in the second case the new object is destroyed
// first, so nothing is left standing in the scene.
Tourist* Park::CreateTourist() {
    const int model = engine::Random::RangeInclusive(1, touristModels);
    auto look = engine::Resources::Load<engine::Template>(fmt::format(touristTemplate, model));
    if (!look) return nullptr;
    engine::Object* person = look->Instantiate(spawnNode.Get());
    Tourist* tourist = person ? person->GetComponent<Tourist>() : nullptr;
    if (!tourist) {
        engine::Log::Error("the person model {} has no Tourist", model);
        if (person) engine::Object::Destroy(person);
        return nullptr;
    }
    tourist->SetEnabled(true);
    tourist->SetTouristInit(aniControl);
    return tourist;
}

void Park::GetPeople(Tourist* tourist) {
    if (!tourist) return;
    // The ticket bill starts from where the passenger stands now, so this comes before the tourist
    // is sent off.
    if (MoneyHub* pile = gateMoneyHub.Get()) pile->FlyToHub(tourist->GetObject().Position(), 1, false, [] {});
    tourist->SetEnabled(true);
    tourist->SetTouristInit(aniControl);
    waitingTourists.emplace_back(tourist);
    tourist->SetTarget(waitNode.Get());
    AddPeople(1);
    if (SlotPath* wait = waitNode.Get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
}

// Picks evenly among the paths with room in two passes, without building a list: the first counts
// the candidates, the second walks to the chosen one. Both loops have to apply the same
// conditions, or the count and the walk would disagree. With 3 candidates and a pick of 1, the
// first is passed over and the second returned. Tourists with a balloon are not offered paths of
// type 4, and null means no path has room.
SlotPath* Park::PickPath(const std::vector<engine::Handle<SlotPath>>& paths, Tourist* tourist) {
    const bool skipStore = tourist && tourist->HasBalloon();
    int candidates = 0;
    for (const auto& p : paths)
        if (p && p->CheckQueneWait() && !(skipStore && p->typeIdx == 4)) ++candidates;
    if (candidates == 0) return nullptr;
    int pick = engine::Random::RangeInclusive(0, candidates - 1);
    for (const auto& p : paths) {
        if (!p || !p->CheckQueneWait() || (skipStore && p->typeIdx == 4)) continue;
        if (pick-- == 0) return p.Get();
    }
    return nullptr;
}

// Falling back to the centre also lists the tourist as idle there, which is what lets CallToQuene
// find them later. Without the fallback a full park gives null and changes no list.
SlotPath* Park::ToFacilityOrCenter(Tourist* tourist, bool centerFallback) {
    if (SlotPath* path = PickPath(facilityPaths, tourist)) return path;
    if (!centerFallback) return nullptr;
    centerTourists.emplace_back(tourist);
    return centerNode.Get();
}

// The visitor is counted out when the decision falls, not on reaching the exit, so a caller has to
// send the tourist along the returned path.
SlotPath* Park::Leave() {
    AddPeople(-1);
    return leaveNode.Get();
}

// The stage is the one just finished, and a null result means there is nowhere to go at present.
// Some calls do more than look up a path: they may list the tourist at the centre or lower the
// head count, so ask once per decision.
SlotPath* Park::GetNextTarget(int stage, Tourist* tourist) {
    switch (stage) {
    case 0: {
        // Only entry gate paths come in here, and a tourist with a balloon never waits at the gate.
        SlotPath* path = PickPath(entryPaths, nullptr);
        if (path)
            if (SlotPath* wait = waitNode.Get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
        return path;
    }
    case 1:
        return ToFacilityOrCenter(tourist, true);
    case 2:
        return playNode.Get();
    case 3:
        // No fallback here: if no facility has room the answer is null and the tourist is not
        // listed at the centre.
        return ToFacilityOrCenter(tourist, false);
    case 4:
        // A draw below 0.2 sends the tourist home; stage 5 uses 0.5, so visitors leave more
        // readily after it.
        if (engine::Random::Value() < 0.2f) return Leave();
        return ToFacilityOrCenter(tourist, true);
    case 5:
        if (engine::Random::Value() < 0.5f) return Leave();
        return ToFacilityOrCenter(tourist, true);
    default:
        if (tourist) tourist->SetLeave();
        return nullptr;
    }
}

// Drops dead and queueing tourists from the list, sorts the rest by distance to the path and sends
// the first one allowed. The clean-up and the new order stay even when nobody can go. If the
// nearest has a balloon and withoutBalloon is set, the second nearest is sent and the first keeps
// the front place.
void Park::SendNearest(std::vector<engine::Handle<Tourist>>& idle, SlotPath* path, bool withoutBalloon) {
    const glm::vec3 at = path->GetObject().Position();
    sorting.clear();
    for (auto& t : idle)
        if (t && t->queneOrder < 0) sorting.push_back(t);
    // The comparison may dereference its handles because the loop above kept only live ones.
    std::stable_sort(sorting.begin(), sorting.end(), [&at](const engine::Handle<Tourist>& a, const engine::Handle<Tourist>& b) {
        return glm::distance(a->GetObject().Position(), at) < glm::distance(b->GetObject().Position(), at);
    });
    // The old list ends up in the scratch vector, which is cleared at its next use. SendIdleHome
    // shares that vector, so neither may run while the other is still filling it.
    idle.swap(sorting);
    for (auto it = idle.begin(); it != idle.end(); ++it) {
        if (withoutBalloon && (*it)->HasBalloon()) continue;
        // The pointer is taken before the erase, which invalidates the iterator; the tourist is
        // thus off the idle list before SetTarget runs.
        Tourist* chosen = it->Get();
        idle.erase(it);
        chosen->SetTarget(path);
        return;
    }
}

// Sends at most one tourist per call. Type 1 draws from the entrance, types 2 and 4 from the
// centre, with type 4 taking only those without a balloon; other types are ignored.
void Park::CallToQuene(SlotPath* path) {
    if (!path) return;
    switch (path->typeIdx) {
    case 1:
        SendNearest(waitingTourists, path, false);
        if (SlotPath* wait = waitNode.Get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
        break;
    case 2:
    case 4:
        SendNearest(centerTourists, path, path->typeIdx == 4);
        if (SlotPath* center = centerNode.Get()) center->SetSound(static_cast<int>(centerTourists.size()));
        break;
    default:
        break;
    }
}

// Sorts paths by the same types that CallToQuene handles and ignores the rest. Each path should be
// added once, as a second entry would double its chance in PickPath.
void Park::AddPathToPark(SlotPath* path) {
    if (!path) return;
    if (path->typeIdx == 1) {
        entryPaths.emplace_back(path);
    } else if (path->typeIdx == 2 || path->typeIdx == 4) {
        facilityPaths.emplace_back(path);
    }
}

void Park::BeginPark() {
    AdsContr::ActiveParkTimer();
    OpenOrCloseAudioSource(true);
    ToShowMoney();
    if (Player* player = Player::Current()) player->ShowTip();
    Profile* profile = Profile::Instance();
    // Without a profile the car is hidden.
    if (engine::Object* car = vipCarNode.Get()) car->SetActive(profile && profile->GetFacilityRemain(0, 0) == 0);
}

// Sends the idle visitors home and keeps only the VIPs listed. Those in a queue are dropped from
// the list but not sent away. From one queueing tourist, one VIP and three others, three leave,
// the count falls by 3 and the VIP remains.
void Park::SendIdleHome(std::vector<engine::Handle<Tourist>>& idle) {
    sorting.clear();
    for (auto& handle : idle) {
        Tourist* t = handle.Get();
        if (!t || t->queneOrder >= 0) continue;
        if (t->isVIP) {
            sorting.push_back(handle);
            continue;
        }
        // A tourist listed twice goes home once and is counted out once.
        if (t->State() == TouristState::Leave) continue;
        t->SetLeave();
        AddPeople(-1);
    }
    idle.swap(sorting);
}

void Park::EndPark() {
    AdsContr::ExitParkInterAds();
    OpenOrCloseAudioSource(false);
    SendIdleHome(waitingTourists);
    SendIdleHome(centerTourists);
    // After both lists have shrunk, so the sounds match the people still there.
    UpdateCrowdSounds();
    // Without this a pending timer would bring the box back after the visit has ended.
    CancelInvoke(kPlaceMoneyBox);
    if (engine::Object* box = moneyBox.Get()) box->SetActive(false);
    PlayInitMusic(false);
    if (AdsContr* ads = AdsContr::INSTANCE.Get()) ads->ShowNormalInterstitial();
}

// Hides the box and schedules one placement after a random wait between 20 and 40, so the box
// shows again only after a new call.
void Park::ToShowMoney() {
    if (engine::Object* box = moneyBox.Get()) box->SetActive(false);
    Invoke(kPlaceMoneyBox, engine::Random::RangeInclusive(20.0f, 40.0f), [this] { PlaceMoneyBox(); });
}

void Park::PlaceMoneyBox() {
    engine::Object* spots = moneyBoxNode.Get();
    engine::Object* box = moneyBox.Get();
    // The child check also keeps the random range valid, since an empty node would give 0 to -1.
    if (!spots || !box || spots->ChildCount() == 0) return;
    engine::Object* spot = spots->Child(engine::Random::RangeInclusive(0, spots->ChildCount() - 1));
    box->SetParent(spot, true);
    box->SetLocalPosition(glm::vec3(0.0f));
    box->SetActive(true);
}

// Sets up the VIP at the VIP node, replacing the one already there. This tourist is not yet a
// visitor: MakeVIPIn adds them to the waiting list and the head count.
void Park::CreateVIP(int model) {
    if (Tourist* old = vipTourist.Get()) engine::Object::Destroy(&old->GetObject());
    vipTourist.Reset();
    auto look = engine::Resources::Load<engine::Template>(fmt::format(vipTemplate, model));
    if (!look) return;
    engine::Object* person = look->Instantiate(vipNode.Get());
    vipTourist = person ? person->GetComponent<Tourist>() : nullptr;
    if (Tourist* vip = vipTourist.Get()) vip->SetShow();
}

void Park::MakeVIPIn() {
    Tourist* vip = vipTourist.Get();
    engine::Object* car = vipCarNode.Get();
    if (!vip || !car) return;
    // Read before the car is hidden; the VIP appears where it stood.
    const glm::vec3 at = car->Position();
    engine::Object& person = vip->GetObject();
    person.SetPosition(at);
    person.SetParent(spawnNode.Get(), true);
    car->SetActive(false);
    // The effect gets its place as an offset from the park's own position.
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlayEffect("StaffUnlock", &GetObject(), at - GetObject().Position(), true, 0.0f);
    vip->SetVIPInit();
    vip->SetTarget(waitNode.Get());
    waitingTourists.emplace_back(vip);
    AddPeople(1);
    // The park visitor must no longer be held here, or the next CreateVIP would destroy them as
    // the old one.
    vipTourist.Reset();
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySFX("unlocked", 1.0f);
}

engine::AudioSource* Park::Music() {
    return GetComponent<engine::AudioSource>();
}

void Park::OpenOrCloseAudioSource(bool on) {
    engine::AudioSource* music = Music();
    if (!music) return;
    if (on) {
        // Music restarts from the beginning each time it is switched on, even though switching off
        // only pauses it.
        music->SetTime(0.0);
        music->Play();
    } else {
        music->Pause();
    }
}

void Park::PlayInitMusic(bool parkOn) {
    OpenOrCloseAudioSource(parkOn);
}

void Park::SwitchToBuildingAudio() {
    if (audioSnapBuilding) audioSnapBuilding.TransitionTo(2.0f);
}

void Park::SwitchToNormalAudio() {
    if (audioSnapNormal) audioSnapNormal.TransitionTo(1.0f);
}

Tourist* Park::VipTourist() const {
    return vipTourist.Get();
}

void Park::ShowMoneyTip() {
    if (MoneyHub* pile = gateMoneyHub.Get()) pile->ShowTip();
}

// The upper limit on visitors is not applied here but in RestoreCrowd, at the next game start.
void Park::AddPeople(int delta) {
    if (Profile* profile = Profile::Instance()) profile->SetPeopleCount(profile->PeopleCount() + delta);
}

// The sounds follow the list sizes and do not update by themselves, so this belongs after a change
// to the lists.
void Park::UpdateCrowdSounds() {
    if (SlotPath* wait = waitNode.Get()) wait->SetSound(static_cast<int>(waitingTourists.size()));
    if (SlotPath* center = centerNode.Get()) center->SetSound(static_cast<int>(centerTourists.size()));
}

}  // namespace game
