#pragma once
#include <vector>

#include "engine/resources/Reflect.h"

namespace engine {

// Content's say in the physics layer matrix: each [a, b] pair of `ignore` sets two layers apart in the
// running physics world when the component awakes, e.g. pads that only the avatar may meet.
class LayerCollisions : public Component {
public:
    static void Reflect(FieldRegistrar<LayerCollisions>& r);

    std::vector<std::vector<int>> ignore;

    void Awake() override;
};

}  // namespace engine
