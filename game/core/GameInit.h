#pragma once
#include "engine/resources/Reflect.h"
#include "engine/time/Routine.h"

namespace game {

// The boot scene's component: starts the services, then loads the next scene of the build and holds
// it back until the app-open ad protection time has passed.
class GameInit : public engine::Component {
public:
    static constexpr int nextBuildIndex = 1;
    static constexpr int targetFrameRate = 60;

    static void Reflect(engine::FieldRegistrar<GameInit>& r);

    void Awake() override;
    void Start() override;

    // Each lets the loaded scene activate.
    void DestroyAd();
    void LoadNext();
    void StartLoadScene();

    float protectionDelay = 5.0f;  // replaced on the first frame by the ad settings' value
    bool sceneReady = false;

private:
    engine::Routine SceneLoadRoutine();
};

}  // namespace game
