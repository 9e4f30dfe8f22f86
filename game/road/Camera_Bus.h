#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"

namespace game {

// Follows the bus on the road from a fixed world offset, catching up smoothly and always looking at
// it; it stands still while the game is frozen.
class Camera_Bus : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<Camera_Bus>& r);

    // Follows this node from now on, starting right at its offset.
    void SetTarget(engine::Object* node);

    void OnEnable() override;
    void LateUpdate() override;

    engine::Handle<engine::Object> target;
    glm::vec3 offset{0.0f, 3.0f, -10.0f};
    float smoothSpeed = 10.0f;

private:
    void Snap();
};

}  // namespace game
