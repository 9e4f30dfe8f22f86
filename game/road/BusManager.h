#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"
#include "game/road/Emote.h"

namespace game {

class Bus;
class Camera_Bus;
class PeopleControl;

// Builds and tears down the road scene of a level (road, bus, stops and their waiting people),
// replaces the bus after a wreck or a change of model, shows emotes, plays the road music and hands
// the game over to the park.
class BusManager : public engine::Component {
public:
    static constexpr const char* kPeoplePool = "Peoples";
    static constexpr int kRoadCount = 21;
    static constexpr int kPersonLooks = 22;  // road people draw looks 1..22
    static constexpr float kRespawnDelay = 4.0f;
    static constexpr int kRespawnStepBack = 10;
    static constexpr float kEmoteSeconds = 3.0f;

    static void Reflect(engine::FieldRegistrar<BusManager>& r);

    // Road 1 is level 1's alone; from level 2 on, roads 2 to 21 repeat every 20 levels.
    static int RoadNumber(int level);

    void CreatScene();
    std::vector<engine::Handle<PeopleControl>> MakeInitialPassengers();
    engine::Object* CreateNewBusNow(int point, bool keepInitial);
    void CreateNewBus(int point, engine::Object* obstacle);
    void CreatePhiz(Emote emote, engine::Object* parent, const glm::vec3& position);
    void ToggleSceneToPark();
    void RemoveScene();
    void OpenOrCloseAudioSource(bool on);
    // The pending respawn, if any, never happens.
    void CancelRespawn();
    // Hazard clean-up runs here rather than on the bus, so a wreck cannot strand what it was to remove.
    void DestroyLater(engine::Object* obj, float seconds);
    // Hides a thrown person and returns it to the people pool.
    void ReturnPersonLater(engine::Object* person, float seconds);
    // Takes a person from the pool and readies it to walk; place runs before it is shown.
    PeopleControl* PreparePerson(const std::function<void(engine::Object&)>& place = {});

    int Level() const;
    void SetLevel(int value);
    int busModel() const;
    void SetBusModel(int value);
    Camera_Bus* CameraBus() const;
    engine::Object* currentLine() const { return currentLine_.Get(); }
    engine::Object* currentBus() const { return currentBus_.Get(); }
    bool isEnter() const { return isEnter_; }
    void SetIsEnter(bool value) { isEnter_ = value; }

    void Awake() override;

    std::map<Emote, std::shared_ptr<engine::Template>> phiz;
    std::shared_ptr<engine::AnimatorController> newController;
    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<engine::Object> mapCreatePos;

private:
    void SetUp();
    // Puts the road so that its "Finish" lies on mapCreatePos, wherever the template's root is.
    void PlaceRoad(engine::Object& road);
    // Makes the bus of the saved model on the current road, with its path, name and initial passengers.
    Bus* MakeBus(int point, const std::optional<std::vector<engine::Handle<PeopleControl>>>& initial, bool addInitial);
    void FillStops(engine::Object& checkPoints, engine::Object& bus);
    engine::Routine CreateNewBustor(int point, engine::Handle<engine::Object> obstacle);
    engine::Routine DestroyEmoteLater(engine::Handle<engine::Object> effect);
    engine::Routine DestroyAfter(engine::Handle<engine::Object> obj, float seconds);
    engine::Routine ReturnAfter(engine::Handle<engine::Object> person, float seconds);

    bool isEnter_ = false;
    engine::Handle<engine::Object> currentLine_;
    engine::Handle<engine::Object> currentBus_;
    bool initialized = false;
    engine::RoutineHandle respawnRoutine;
};

}  // namespace game
