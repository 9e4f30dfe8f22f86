#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include <glm/vec3.hpp>

#include "engine/log/Log.h"
#include "engine/render/RenderTexture.h"
#include "game/core/Singleton.h"

namespace game {

class BusManager;
class CameraCanival;
class MainScene;
class ObjectPoolManager;
class Park;
class Player;

// The registry of the main scene. The objects others must find register here at their creation, each
// facility adds one to the count, and the registration that completes the set posts OnGameStart.
//
// Each slot reads and writes the game's own class, declared here only: the accessors are templates
// whose parameter defaults to that class, so the cast is made where the caller includes it. Callers
// never name the parameter: `GameManager::Instance()->Park()->BeginPark()`, and at creation
// `GameManager::Instance()->SetPark(this)`. A test stand-in names its own type, `SetPark<FakePark>(p)`.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int kVipTextureSize = 384;

    template <class T = game::Player>
    T* Player() const { return As<T>(player); }
    template <class T = game::Player>
    void SetPlayer(std::type_identity_t<T>* value) { Store(player, value); }
    template <class T = game::CameraCanival>
    T* CameraPark() const { return As<T>(cameraPark); }
    template <class T = game::CameraCanival>
    void SetCameraPark(std::type_identity_t<T>* value) { Store(cameraPark, value); }
    template <class T = game::MainScene>
    T* UI() const { return As<T>(ui); }
    template <class T = game::MainScene>
    void SetUI(std::type_identity_t<T>* value) { Store(ui, value); }
    template <class T = game::Park>
    T* Park() const { return As<T>(park); }
    template <class T = game::Park>
    void SetPark(std::type_identity_t<T>* value) { Store(park, value); }
    template <class T = game::BusManager>
    T* BusManager() const { return As<T>(busManager); }
    template <class T = game::BusManager>
    void SetBusManager(std::type_identity_t<T>* value) { Store(busManager, value); }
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
    // Instantiated where the caller reads the slot, so T need only be complete there.
    template <class T>
    static T* As(const engine::Handle<engine::Component>& slot) {
        return static_cast<T*>(slot.Get());
    }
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
