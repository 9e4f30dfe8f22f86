#pragma once
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"

namespace game {

// A service that exists once: reached through T::Instance(), made on first use on its own object that
// survives scene loads. Once an instance has been destroyed, or the application quits, Instance() yields
// nothing for the rest of the run, so destroy hooks at shutdown cannot resurrect a service.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        State& state = Current();
        if (state.shuttingDown || engine::Engine::Get().IsQuitting()) return nullptr;
        std::lock_guard guard(state.instanceLock);
        if (T* live = state.instance.Get()) return live;
        auto found = engine::Engine::Get().GetWorld().template FindAll<T>();
        if (!found.empty()) {
            state.instance = found.front();
            return found.front();
        }
        engine::Object* host = engine::Object::Create(ClassName() + " (Singleton)");
        host->MarkSurvivesSceneLoad();
        T* made = host->AddComponent<T>();
        state.instance = made;
        return made;
    }

    void OnDestroy() override { Current().shuttingDown = true; }
    void OnApplicationQuit() override { Current().shuttingDown = true; }

private:
    struct State {
        std::uint64_t engineSerial = 0;
        bool shuttingDown = false;
        std::recursive_mutex instanceLock;  // re-entrant: a creation hook may reach other services
        engine::Handle<T> instance;
    };

    // The statics belong to one run of the engine: a new engine (a relaunch in tests) starts clean.
    static State& Current() {
        static State state;
        const std::uint64_t serial = engine::Engine::Get().Serial();
        if (state.engineSerial != serial) {
            state.engineSerial = serial;
            state.shuttingDown = false;
            state.instance.Reset();
        }
        return state;
    }

    static std::string ClassName() {
        if (const auto* type = engine::ComponentRegistry::Instance().Find(typeid(T))) return type->name;
        return typeid(T).name();
    }
};

}  // namespace game
