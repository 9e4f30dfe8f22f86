/*
 * Keeps pools in a list of key and pool pairs that is searched by name. AddPool finds or creates
 * the root node, subscribes to the pool's counts and stores the pair; later reports replace the
 * counts in allPoolName.
 */
#include "game/core/ObjectPoolManager.h"

#include <algorithm>
#include <cctype>

#include "game/core/GameManager.h"

namespace game {
namespace {

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // Passing both ends makes lengths count too, so "Bus" does not match "BusStop". The unsigned
    // char parameters matter because toupper is undefined for negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(ObjectPoolManager);

void ObjectPoolManager::Awake() {
    if (GameManager* manager = GameManager::Instance()) manager->SetObjectPoolManager(this);
}

PoolKey ObjectPoolManager::FindPoolKey(const std::string& name) const {
    for (auto& [key, pool] : objectPools)
        if (key.parent && EqualsIgnoringCase(key.name, name)) return key;
    // An empty key means not found, which callers test with Empty().
    return {};
}

engine::Object* ObjectPoolManager::GetPoolRoot(const std::string& name) const {
    if (engine::Object* found = engine::Object::Find(name)) return found;
    return engine::Object::Create(name);
}

void ObjectPoolManager::AddPool(const std::string& name, std::unique_ptr<AnyPool> pool) {
    engine::Object* root = GetPoolRoot(name);
    pool->Name = UpperCase(name);
    pool->Subscribe([this](const std::string& poolName, int created, int queued) {
        RecordPoolCounts(poolName, created, queued);
    });
    allPoolName[pool->Name] = {0, 0};
    // The key keeps the name as given, while the counts are filed under its upper-case form.
    objectPools.emplace_back(PoolKey{name, root}, std::move(pool));
}

void ObjectPoolManager::RecordPoolCounts(const std::string& name, int created, int queued) {
    allPoolName[name] = {created, queued};
}

}  // namespace game
