/*
 * Replaces the active scene, either at once through LoadScene or over frames through a queue of
 * pending loads. Both ways go through Start, which checks the build index, then Prepare, which
 * reads the scene, and then Activate, which swaps the world's contents. A failure in Start or
 * Prepare comes before the world is touched, so the current scene survives it. Run drives the
 * queue at the end of the frame, and the caller follows a load through the shared SceneLoad.
 */
#include "engine/resources/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/resources/BuildList.h"
#include "engine/resources/Template.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) { engine.RunAt(Stage::EndOfFrame, this); }

SceneManager& SceneManager::Instance() { return Engine::Get().Service<SceneManager>(); }

// The raw pointer stays valid through the Resources cache, which keeps the shared_ptr; clearing
// the cache can leave it dangling, so fetch it afresh for each use.
const BuildList* SceneManager::Build() { return Resources::Load<BuildList>(BuildList::kPath).get(); }

std::shared_ptr<SceneLoad> SceneManager::Start(int buildIndex) {
    const BuildList* build = Build();
    if (!build) return nullptr;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build->scenes.size())) {
        Log::Error("no scene at build index {} (the build has {})", buildIndex, build->scenes.size());
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(build->scenes[buildIndex], buildIndex);
    pending_.push_back(load);
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) { return Instance().Start(buildIndex); }

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    const BuildList* build = Build();
    if (!build) return nullptr;
    const int index = build->IndexOf(name);
    if (index < 0) {
        Log::Error("scene '{}' is not in the build", name);
        return nullptr;
    }
    return Instance().Start(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    SceneManager& self = Instance();
    auto load = self.Start(buildIndex);
    if (!load) return false;
    // Start has just put this load at the back of the queue. It is taken off again so that Run
    // does not handle it a second time.
    self.pending_.pop_back();
    if (!self.Prepare(*load)) return false;
    self.Activate(*load);
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    const BuildList* build = Build();
    const int index = build ? build->IndexOf(name) : -1;
    if (build && index < 0) Log::Error("scene '{}' is not in the build", name);
    return index >= 0 && LoadScene(index);
}

const std::string& SceneManager::ActiveSceneName() { return Engine::Get().GetWorld().ActiveSceneName(); }

int SceneManager::SceneCountInBuild() {
    const BuildList* build = Build();
    return build ? static_cast<int>(build->scenes.size()) : 0;
}

int SceneManager::AddSceneLoadedListener(Listener listener) {
    SceneManager& self = Instance();
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer listener.
    self.listeners_.emplace_back(self.nextListener_, std::move(listener));
    return self.nextListener_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(Instance().listeners_, [id](auto& entry) { return entry.first == id; });
}

bool SceneManager::Prepare(SceneLoad& load) {
    load.scene_ = Resources::Load<Template>(BuildList::kSceneFolder + load.sceneName_);
    if (!load.scene_ || !load.scene_->IsScene()) {
        // A null scene_ was already logged by Resources::Load; only a file of the wrong kind needs
        // its own message.
        if (load.scene_) Log::Error("'{}' holds a template, not a scene", load.scene_->File());
        Log::Error("scene '{}' cannot be loaded; the current scene stays", load.sceneName_);
        load.scene_.reset();
        // A failed load also counts as done with full progress, so a caller waiting on IsDone
        // stops waiting and must look at Failed.
        load.failed_ = true;
        load.done_ = true;
        load.progress_ = 1.0f;
        return false;
    }
    load.progress_ = 0.9f;
    load.readyFrame_ = engine_.GetClock().frameCount;
    return true;
}

void SceneManager::Activate(SceneLoad& load) {
    World& world = engine_.GetWorld();
    world.DestroyAllButSurvivors();
    // Flushed before the build, so the old objects are gone when the new ones are made.
    world.FlushDestroyed();
    world.SetCurrentScene(nextSceneId_++, load.sceneName_);
    // Checked when it was read, so the build cannot fail; every root wakes once all are complete.
    Template::Built built = load.scene_->Build(world, nullptr);
    built.Activate();
    load.scene_.reset();
    load.progress_ = 1.0f;
    load.done_ = true;
    Log::Info("scene '{}' is active", load.sceneName_);
    // A listener may add or remove listeners.
    auto listeners = listeners_;
    // Going through the copy, a listener removed during this round is still called, and one added
    // first hears the next scene.
    for (auto& [id, listener] : listeners) listener(load.sceneName_);
}

void SceneManager::Run(Stage stage) {
    if (stage != Stage::EndOfFrame) return;
    const std::int64_t frame = engine_.GetClock().frameCount;
    // Each load is read at the end of the frame that asked for it; the first in line activates, at
    // the earliest one frame later, once allowed. Activation may start further loads.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        SceneLoad& load = *pending_[i];
        // A failed load keeps readyFrame_ at -1, so done_ is what stops it from being read again
        // while it waits in line.
        if (load.readyFrame_ < 0 && !load.done_) Prepare(load);
    }
    while (!pending_.empty()) {
        std::shared_ptr<SceneLoad> first = pending_.front();
        if (!first->done_) {
            // A load read at the end of frame 10 has readyFrame_ 10, so 10 >= 10 stops the loop;
            // in frame 11 it may pass. Stopping here also holds back the loads behind it, which
            // keeps the order.
            if (!first->allowActivation_ || first->readyFrame_ >= frame) break;
            Activate(*first);
        }
        pending_.erase(pending_.begin());
    }
}

}  // namespace engine
