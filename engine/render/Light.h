#pragma once
#include "engine/scene/Color.h"
#include "engine/resources/Reflect.h"

namespace engine {

// The sun: a directional light shining along its object's forward axis.
class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1.0f;

    glm::vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<Light>& r);

private:
    int renderSlot_ = -1;
};

}  // namespace engine
