#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"
#include "game/core/Singleton.h"

namespace engine {
class Image;
class SceneLoad;
}  // namespace engine

namespace game {

// Covers every change of scene with the loading page: the load starts 0.2 s after the request, the
// bar shows the smallest of the time since then, the load's progress and its last value plus 0.02, so
// it takes at least a second to fill, and the page hides 0.5 s after the bar is full.
class Loading : public Singleton<Loading> {
public:
    static constexpr const char* pagePath = "Prefabs/UI/LoadingPage";
    static constexpr const char* barPath = "background/progress/Bar";
    static constexpr float fullProgress = 1.0f;
    static constexpr float progressStep = 0.02f;
    static constexpr float startDelay = 0.2f;
    static constexpr float finishDelay = 0.5f;

    void Awake() override;
    void Update() override;

    // Shows the page and loads the scene; onLoaded (may be none) runs once the page is hidden. A call
    // during a load re-targets it.
    void LoadToScene(const std::string& sceneName, std::function<void()> onLoaded);

    engine::Object* Page() const { return page.Get(); }
    float FillAmount() const;
    bool IsLoading() const { return isLoading; }

private:
    void ResetProgress();
    void StartLoad();
    void FinishLoad();

    engine::Handle<engine::Object> page;
    engine::Handle<engine::Image> fillImage;
    std::shared_ptr<engine::SceneLoad> loadOperation;
    bool isLoading = false;
    std::string sceneName;
    float shownProgress = 0.0f;
    float elapsedTime = 0.0f;
    std::function<void()> onLoaded;
};

}  // namespace game
