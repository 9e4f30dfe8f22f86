#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/resources/SceneLoad.h"

namespace engine {

struct BuildList;

// Scenes by build index or name (assets/BuildList.json). Loading a scene is single mode: every
// object not marked to survive scene loads is destroyed (its OnDisable and OnDestroy run), then the
// scene's objects are built and activated (Awake, OnEnable; Start on the next frame), it becomes the
// active scene and the scene-loaded listeners hear its name.
class SceneManager : public Subsystem {
public:
    explicit SceneManager(Engine& engine);

    // Starts an asynchronous load, advanced at the end of each frame; none (and an error) for a
    // scene not in the build. Loads finish in the order they were started.
    static std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
    // Loads at once (starting the game, tests). False, with an error and nothing changed, on failure.
    static bool LoadScene(int buildIndex);
    static bool LoadScene(std::string_view name);

    static const std::string& ActiveSceneName();
    static int SceneCountInBuild();

    using Listener = std::function<void(const std::string& sceneName)>;
    static int AddSceneLoadedListener(Listener listener);
    static void RemoveSceneLoadedListener(int id);

    void Run(Stage stage) override;

private:
    static SceneManager& Instance();
    static const BuildList* Build();
    std::shared_ptr<SceneLoad> Start(int buildIndex);
    // Reads and checks the scene file; false (the load failed) when it cannot.
    bool Prepare(SceneLoad& load);
    void Activate(SceneLoad& load);

    Engine& engine_;
    std::vector<std::shared_ptr<SceneLoad>> pending_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListener_ = 1;
    int nextSceneId_ = 1;
};

}  // namespace engine
