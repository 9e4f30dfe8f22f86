#include "game/ads/ThreadedCallbackManager.h"

#include <exception>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ThreadedCallbackManager);

engine::Handle<ThreadedCallbackManager> ThreadedCallbackManager::instance;
std::mutex ThreadedCallbackManager::callbackLock;
std::vector<ThreadedCallbackManager::Callback> ThreadedCallbackManager::pendingCallbacks;

void ThreadedCallbackManager::AddCallback(Callback callback) {
    std::lock_guard lock(callbackLock);
    pendingCallbacks.push_back(std::move(callback));
}

void ThreadedCallbackManager::Awake() {
    if (instance && instance.Get() != this) {
        engine::Object::Destroy(&GetObject());
        return;
    }
    instance = this;
    // What an earlier run queued belongs to objects that are gone.
    {
        std::lock_guard lock(callbackLock);
        pendingCallbacks.clear();
    }
    GetObject().MarkSurvivesSceneLoad();
}

void ThreadedCallbackManager::Update() {
    if (instance.Get() != this) return;
    {
        std::lock_guard lock(callbackLock);
        if (pendingCallbacks.empty()) return;
        runningCallbacks.swap(pendingCallbacks);
    }
    // The list is taken off the queue before anything runs, so a callback that throws is dropped with
    // the rest of this frame's, never run again.
    for (Callback& callback : runningCallbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            engine::Log::Exception("a queued callback failed: {}", e.what());
        } catch (...) {
            engine::Log::Exception("a queued callback failed");
        }
    }
    runningCallbacks.clear();
}

void ThreadedCallbackManager::OnDestroy() {
    if (instance.Get() != this) return;
    instance.Reset();
    std::lock_guard lock(callbackLock);
    pendingCallbacks.clear();
}

}  // namespace game
