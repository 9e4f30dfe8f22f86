#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Template;

// One asynchronous scene load, as its caller follows it. Progress rises over frames to 0.9 when the
// scene is read and checked; it holds there while activation is held back, and reaches 1 (done) in
// the frame the scene is activated. A scene that cannot be read ends done and failed, with an error
// logged, and changes nothing.
class SceneLoad {
public:
    SceneLoad(std::string sceneName, int buildIndex) : sceneName_(std::move(sceneName)), buildIndex_(buildIndex) {}

    const std::string& SceneName() const { return sceneName_; }
    int BuildIndex() const { return buildIndex_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }

    // True by default: the scene activates as soon as it is ready.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;

    std::string sceneName_;
    int buildIndex_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    std::int64_t readyFrame_ = -1;  // the frame in which it reached 0.9
    std::shared_ptr<const Template> scene_;
};

}  // namespace engine
