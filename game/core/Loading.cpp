/*
 * Runs a scene change as a timed sequence: LoadToScene shows the page and schedules StartLoad,
 * Update advances the bar while the load runs, and a full bar schedules FinishLoad, which hides
 * the page, starts the music and calls the callback. The page and bar are reached through handles
 * and checked at each use, so the sequence also completes without them.
 */
#include "game/core/Loading.h"

#include <algorithm>

#include "engine/resources/SceneLoad.h"
#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/park/Park.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Loading);

void Loading::Awake() {
    // A missing page or bar is a packaging fault: the service then loads without showing anything.
    if (auto pageTemplate = engine::Resources::Load<engine::Template>(pagePath)) {
        if (engine::Object* instance = pageTemplate->Instantiate(&GetObject())) {
            instance->SetName("Loading");
            page = instance;
            if (engine::Object* bar = instance->FindPath(barPath)) fillImage = bar->GetComponent<engine::Image>();
            if (!fillImage) engine::Log::Error("'{}' has no image at '{}'", pagePath, barPath);
        }
    }
    ResetProgress();
}

float Loading::FillAmount() const { return fillImage ? fillImage->FillAmount() : 0.0f; }

void Loading::ResetProgress() {
    if (engine::Image* bar = fillImage.Get()) bar->SetFillAmount(0.0f);
    shownProgress = 0.0f;
    elapsedTime = 0.0f;
}

void Loading::LoadToScene(const std::string& name, std::function<void()> callback) {
    ResetProgress();
    sceneName = name;
    if (engine::Object* shown = page.Get()) shown->SetActive(true);
    isLoading = true;
    onLoaded = std::move(callback);
    Invoke("StartLoad", startDelay, [this] { StartLoad(); });
}

void Loading::StartLoad() {
    // An empty name starts nothing; an earlier, finished load then drives the bar to the end.
    if (sceneName.empty()) return;
    loadOperation = engine::SceneManager::LoadSceneAsync(sceneName);
}

void Loading::Update() {
    if (!isLoading || !loadOperation) return;
    elapsedTime += engine::Time::DeltaTime();
    // The smallest value wins: with 0.5 s elapsed, load progress 0.9 and a last value of 0.3, the
    // bar shows min(0.5, 0.9, 0.32) = 0.32. It therefore cannot be full before the load itself
    // reports full progress.
    shownProgress = std::min({elapsedTime, loadOperation->Progress(), shownProgress + progressStep});
    if (engine::Image* bar = fillImage.Get(); bar && shownProgress > bar->FillAmount()) bar->SetFillAmount(shownProgress);
    if (shownProgress >= fullProgress) {
        // Cleared at once, so the frames during the finish delay return early from Update and do
        // not schedule FinishLoad again.
        isLoading = false;
        Invoke("FinishLoad", finishDelay, [this] { FinishLoad(); });
    }
}

void Loading::FinishLoad() {
    if (engine::Object* shown = page.Get()) shown->SetActive(false);
    // The music of the half of the game the save left off in.
    GameManager* gm = GameManager::Instance();
    const Profile* profile = Profile::Instance();
    if (Park* park = gm ? gm->Park() : nullptr; park && profile) park->PlayInitMusic(profile->InPark());
    // Runs even when the manager, park or profile is absent; only the music depends on them.
    if (onLoaded) onLoaded();
}

}  // namespace game
