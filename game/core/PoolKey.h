#pragma once
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace game {

// Names a pool: its name and its root node. Equal when the names match exactly and both name the same node.
struct PoolKey {
    std::string name;
    engine::Handle<engine::Object> parent;

    bool Empty() const { return name.empty() && !parent; }
    bool operator==(const PoolKey& other) const { return name == other.name && parent == other.parent; }
};

}  // namespace game
