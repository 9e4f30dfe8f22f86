/*
 * Runs the boot sequence: Awake prepares analytics and the frame rate, then Start sets a timer and
 * begins loading the next scene in the background. The two meet in sceneReady, which the timer
 * sets and the load routine polls once per frame, so activation waits for whichever finishes last.
 */
#include "game/core/GameInit.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/SceneManager.h"
#include "engine/services/Services.h"
#include "game/ads/AdsContr.h"
#include "game/ads/VornAdsBase.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GameInit);

void GameInit::Reflect(engine::FieldRegistrar<GameInit>& r) { r.Field("protectionDelay", &GameInit::protectionDelay); }

void GameInit::Awake() {
    engine::Services::Analytics().Initialize();
    engine::Application::SetTargetFrameRate(targetFrameRate);
}

void GameInit::Start() {
    // Must precede the Invoke, which takes the delay as it stands; without settings the field
    // keeps its value.
    if (auto setting = Vorn::VornAdsBase::Setting()) protectionDelay = setting->appOpenAdsProtectionCd;
    Invoke("DestroyAd", protectionDelay, [this] { DestroyAd(); });
    StartLoadScene();
    // Players' builds keep no log at all.
    engine::Log::SetEnabled(engine::Application::IsDevelopmentBuild());
}

void GameInit::DestroyAd() { sceneReady = true; }

void GameInit::LoadNext() { sceneReady = true; }

void GameInit::StartLoadScene() { StartRoutine(SceneLoadRoutine()); }

engine::Routine GameInit::SceneLoadRoutine() {
    std::shared_ptr<engine::SceneLoad> load = engine::SceneManager::LoadSceneAsync(nextBuildIndex);
    if (!load) co_return;  // not in the build: the manager logged it
    load->SetAllowSceneActivation(false);
    // The engine holds a load with activation held back at 0.9 exactly.
    while (!load->IsDone()) {
        // Progress stops at 0.9 while activation is held back, so waiting for 1.0 here would never
        // end.
        if (load->Progress() >= 0.9f && sceneReady) {
            load->SetAllowSceneActivation(true);
            if (AdsContr* ads = AdsContr::INSTANCE.Get()) ads->RequestAds();
        }
        // Gives the frame back to the engine between polls.
        co_await engine::NextFrame();
    }
}

}  // namespace game
