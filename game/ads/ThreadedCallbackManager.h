#pragma once
#include <functional>
#include <mutex>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace game {

// The ad network's way onto the main thread: callbacks queued from any thread run here, in the order
// they were queued, at the manager's next per-frame step. One manager lives for the run, on an object
// of the first scene; a later one removes its own object. Nothing queued runs without a manager.
class ThreadedCallbackManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Any thread.
    static void AddCallback(Callback callback);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static ThreadedCallbackManager* Instance() { return instance.Get(); }

private:
    static engine::Handle<ThreadedCallbackManager> instance;
    static std::mutex callbackLock;
    static std::vector<Callback> pendingCallbacks;  // guarded by callbackLock
    std::vector<Callback> runningCallbacks;         // main thread only
};

}  // namespace game
