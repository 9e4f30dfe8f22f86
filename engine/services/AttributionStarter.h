#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Put in the first scene: starts the attribution service when its object is created.
class AttributionStarter : public Component {
public:
    void Awake() override;
};

}  // namespace engine
