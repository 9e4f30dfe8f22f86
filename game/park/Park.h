#pragma once
#include <any>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "game/core/GameEvent.h"
#include "game/core/Subscription.h"

namespace engine {
class AnimatorController;
class AudioSource;
}  // namespace engine

namespace game {

class MoneyHub;
class SlotPath;
class Tourist;

// The one owner of the park's crowd: brings saved visitors back, takes in delivered passengers, picks
// each tourist's next destination by the stage it finished, calls idle tourists into queues with
// room, and starts and ends a park visit.
class Park : public engine::Component {
public:
    static constexpr const char* touristTemplate = "Prefabs/PeoPleBus/{0}";
    static constexpr const char* vipTemplate = "Prefabs/People/{0}";
    static constexpr int touristModels = 23;
    static constexpr int waitingAtStart = 20;  // restored visitors beyond this start at the centre

    static void Reflect(engine::FieldRegistrar<Park>& r);
    // The park registered with the game manager, or none.
    static Park* Current();

    void Awake() override;

    void OnGameStart(GameEvent id, engine::Component* sender, const std::any& payload);
    void GetPeople(Tourist* tourist);
    SlotPath* GetNextTarget(int stage, Tourist* tourist);
    void CallToQuene(SlotPath* path);
    void AddPathToPark(SlotPath* path);
    void BeginPark();
    void EndPark();
    void ToShowMoney();
    void CreateVIP(int model);
    void MakeVIPIn();
    void OpenOrCloseAudioSource(bool on);
    void PlayInitMusic(bool parkOn);
    void SwitchToBuildingAudio();
    void SwitchToNormalAudio();
    void ShowMoneyTip();

    const std::vector<engine::Handle<SlotPath>>& EntryPaths() const { return entryPaths; }
    const std::vector<engine::Handle<SlotPath>>& FacilityPaths() const { return facilityPaths; }
    const std::vector<engine::Handle<Tourist>>& WaitingTourists() const { return waitingTourists; }
    const std::vector<engine::Handle<Tourist>>& CenterTourists() const { return centerTourists; }
    Tourist* VipTourist() const;

    engine::Handle<engine::Object> spawnNode;
    engine::Handle<engine::Object> moneyNode;
    engine::Handle<engine::Object> downNode;
    engine::Handle<SlotPath> playNode;
    engine::Handle<engine::Object> joker;  // the clown's node; tourists at the centre face it
    engine::Handle<SlotPath> waitNode;
    engine::Handle<SlotPath> centerNode;
    engine::Handle<SlotPath> leaveNode;
    engine::Handle<MoneyHub> gateMoneyHub;
    std::shared_ptr<engine::AnimatorController> aniControl;
    engine::Handle<engine::Object> moneyBox;
    engine::Handle<engine::Object> moneyBoxNode;
    engine::Handle<engine::Object> vipNode;
    engine::Handle<engine::Object> vipCarNode;
    engine::AudioMixerSnapshot audioSnapNormal;
    engine::AudioMixerSnapshot audioSnapBuilding;

private:
    void RestoreCrowd();
    Tourist* CreateTourist();
    SlotPath* PickPath(const std::vector<engine::Handle<SlotPath>>& paths, Tourist* tourist);
    SlotPath* ToFacilityOrCenter(Tourist* tourist, bool centerFallback);
    SlotPath* Leave();
    // Keeps the idle tourists of a list, nearest to the path first, and sends the first that may go.
    void SendNearest(std::vector<engine::Handle<Tourist>>& idle, SlotPath* path, bool withoutBalloon);
    void SendIdleHome(std::vector<engine::Handle<Tourist>>& idle);
    void PlaceMoneyBox();
    void AddPeople(int delta);
    void UpdateCrowdSounds();
    engine::AudioSource* Music();

    std::vector<engine::Handle<SlotPath>> entryPaths;
    std::vector<engine::Handle<SlotPath>> facilityPaths;
    std::vector<engine::Handle<Tourist>> waitingTourists;
    std::vector<engine::Handle<Tourist>> centerTourists;
    engine::Handle<Tourist> vipTourist;
    std::vector<engine::Handle<Tourist>> sorting;  // scratch list reused by CallToQuene
    Subscription onGameStart;
};

}  // namespace game
