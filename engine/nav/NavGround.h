#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Marks the colliders on its object as walkable ground for the navigation mesh.
class NavGround : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
