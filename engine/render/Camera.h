#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/RenderTexture.h"
#include "engine/scene/Color.h"
#include "engine/resources/Reflect.h"

namespace engine {

// A perspective view from its object along the object's forward axis, onto the screen or, with a
// target texture, into that texture (which a raw image can show).
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color backgroundColor = Color::Rgb(140, 200, 240);
    float depth = 0.0f;  // screen cameras draw in rising depth order
    std::shared_ptr<RenderTexture> targetTexture;

    // The enabled camera tagged "MainCamera", else any enabled one that draws to the screen; none if neither.
    static Camera* Main();

    // Width over height of what it draws into.
    float Aspect() const;
    // World to the GL eye space (looking down -Z) and eye space to clip space.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // Screen pixels from the bottom left, and the distance in front of the camera as z.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<Camera>& r);

private:
    int renderSlot_ = -1;
};

}  // namespace engine
