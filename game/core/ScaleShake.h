#pragma once
#include <glm/vec3.hpp>

#include "engine/resources/Reflect.h"

namespace game {

// Makes its object pulse, easing towards a big and a small scale in turn; ad buttons run it while an
// ad is ready.
class ScaleShake : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<ScaleShake>& r);

    void Update() override;

    float period = 1.0f;  // seconds between changes of direction
    float nextFlip = 0.0f;  // game time of the next change
    bool growing = true;
    glm::vec3 smallScale{0.9f};
    glm::vec3 bigScale{1.1f};
};

}  // namespace game
