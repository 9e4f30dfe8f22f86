#pragma once
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "game/core/Singleton.h"

namespace game {

class ObjectPoolManager;

// The registry of the main scene. The objects others must find register here at their creation, each
// facility adds one to the count, and the registration that completes the set posts OnGameStart.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kFacilityCount = 14;  // the park's facilities
    static constexpr int kVipTextureSize = 384;

    engine::Component* Player() const { return player.Get(); }
    void SetPlayer(engine::Component* value);
    engine::Component* CameraPark() const { return cameraPark.Get(); }
    void SetCameraPark(engine::Component* value);
    engine::Component* UI() const { return ui.Get(); }
    void SetUI(engine::Component* value);
    engine::Component* Park() const { return park.Get(); }
    void SetPark(engine::Component* value);
    engine::Component* BusManager() const { return busManager.Get(); }
    void SetBusManager(engine::Component* value);
    game::ObjectPoolManager* ObjectPoolManager() const;
    void SetObjectPoolManager(game::ObjectPoolManager* value);
    int FacilityCount() const { return facilityCount; }
    void SetFacilityCount(int value);

    // Posts OnGameStart when all six references are live and exactly 14 facilities have registered.
    void CheckGameStart();
    // Empties the registry for a restart; the position, the texture and the debug switches stay.
    void Clear();
    // The engine's log lines; errors and exceptions go to the debug page when a debug mode is set.
    void OnLogMessage(const std::string& text, const std::string& stackTrace, engine::LogKind kind);

    void Awake() override;
    // Replaces the base's step on purpose: destroying the game manager does not shut the service down.
    void OnDestroy() override;

    glm::vec3 playerInitPosition{0.0f};
    std::shared_ptr<engine::RenderTexture> vipRT;
    bool enableCheat = false;
    int debugType = 0;  // 0 nothing, 1 show the error text, 2 offer a restart

private:
    void Store(engine::Handle<engine::Component>& slot, engine::Component* value);

    engine::Handle<engine::Component> player;
    engine::Handle<engine::Component> cameraPark;
    engine::Handle<engine::Component> ui;
    engine::Handle<engine::Component> park;
    engine::Handle<engine::Component> busManager;
    engine::Handle<engine::Component> objectPoolManager;
    int facilityCount = 0;
    int logSubscription = 0;
};

}  // namespace game
