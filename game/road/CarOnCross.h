#pragma once
#include "game/road/TrapBase.h"

namespace game {

// A car crossing the road along world X, from one side of its start to the other and round again.
class CarOnCross : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<CarOnCross>& r);

    void Start() override;
    void FixedUpdate() override;

    float distance = 60.0f;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
};

}  // namespace game
