#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "game/core/Pool.h"
#include "game/core/PoolKey.h"

namespace game {

// Named pools of reusable scene components, each with a root node that parks the returned objects.
// A name is found ignoring letter case; a pool whose root has been destroyed is no longer found.
class ObjectPoolManager : public engine::Component {
public:
    void Awake() override;

    template <class T>
    void CreateObjectPool(const std::string& name);
    // Takes a pooled object (or a new one from the factory) and puts it under the pool's root.
    template <class T>
    T* CustomGetT(const std::string& name, const typename Pool<T>::Factory& factory);
    template <class T>
    T* GetT(const std::string& name);
    template <class T>
    void ReturnT(const std::string& name, T* object);
    // Parks the object under the pool's root, keeping its world pose, then returns it to the pool.
    template <class T>
    void ReturnToParent(const std::string& name, T* object);

    // Per upper-case pool name: [created, queued] as last reported.
    const std::map<std::string, std::array<int, 2>>& AllPoolName() const { return allPoolName; }

private:
    PoolKey FindPoolKey(const std::string& name) const;
    engine::Object* GetPoolRoot(const std::string& name) const;
    void AddPool(const std::string& name, std::unique_ptr<AnyPool> pool);
    void RecordPoolCounts(const std::string& name, int created, int queued);
    // The pool of that name and type, or none with the error logged.
    template <class T>
    std::pair<Pool<T>*, engine::Object*> Lookup(const std::string& name) const;

    std::vector<std::pair<PoolKey, std::unique_ptr<AnyPool>>> objectPools;  // in creation order
    std::map<std::string, std::array<int, 2>> allPoolName;
};

template <class T>
void ObjectPoolManager::CreateObjectPool(const std::string& name) {
    if (!FindPoolKey(name).Empty()) {
        engine::Log::Error("{}已经存在", name);
        return;
    }
    AddPool(name, std::make_unique<Pool<T>>());
}

template <class T>
std::pair<Pool<T>*, engine::Object*> ObjectPoolManager::Lookup(const std::string& name) const {
    const PoolKey key = FindPoolKey(name);
    for (auto& [k, pool] : objectPools)
        if (!key.Empty() && k == key)
            if (auto* typed = dynamic_cast<Pool<T>*>(pool.get())) return {typed, key.parent.Get()};
    engine::Log::Error("{}不存在", name);
    return {nullptr, nullptr};
}

template <class T>
T* ObjectPoolManager::CustomGetT(const std::string& name, const typename Pool<T>::Factory& factory) {
    auto [pool, root] = Lookup<T>(name);
    if (!pool) return nullptr;
    T* object = pool->Get(factory);
    if (object) object->GetObject().SetParent(root, true);
    return object;
}

template <class T>
T* ObjectPoolManager::GetT(const std::string& name) {
    auto [pool, root] = Lookup<T>(name);
    return pool ? pool->Get() : nullptr;
}

template <class T>
void ObjectPoolManager::ReturnT(const std::string& name, T* object) {
    auto [pool, root] = Lookup<T>(name);
    if (pool) pool->Return(object);
}

template <class T>
void ObjectPoolManager::ReturnToParent(const std::string& name, T* object) {
    auto [pool, root] = Lookup<T>(name);
    if (!pool) return;
    object->GetObject().SetParent(root, true);
    pool->Return(object);
}

}  // namespace game
