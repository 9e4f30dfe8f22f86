#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Marks the colliders on its object as obstacles cut out of the navigation mesh.
class NavObstacle : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
