/*
 * Turns a camera's object pose and lens fields into view and projection matrices, and world points
 * into pixels. Enabled cameras are listed in the current RenderScene, which Main searches and
 * whose screen size is used when there is no target texture.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera);

void Camera::Reflect(FieldRegistrar<Camera>& r) {
    r.Field("fieldOfView", &Camera::fieldOfView);
    r.Field("nearClip", &Camera::nearClip);
    r.Field("farClip", &Camera::farClip);
    r.Field("backgroundColor", &Camera::backgroundColor);
    r.Field("depth", &Camera::depth);
}

Camera* Camera::Main() {
    Camera* fallback = nullptr;
    for (Camera* c : RenderScene::Current().cameras.Items()) {
        // The tag wins even for a camera that draws into a texture, so the search goes on after a
        // fallback is found.
        if (c->GetObject().CompareTag("MainCamera")) return c;
        if (!fallback && !c->targetTexture) fallback = c;
    }
    return fallback;
}

float Camera::Aspect() const {
    if (targetTexture && targetTexture->height > 0)
        return static_cast<float>(targetTexture->width) / static_cast<float>(targetTexture->height);
    const RenderScene& scene = RenderScene::Current();
    return scene.screenHeight > 0 ? static_cast<float>(scene.screenWidth) / static_cast<float>(scene.screenHeight)
                                  : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    const Object& o = GetObject();
    // Built from position and rotation alone, so the object's scale does not affect the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), o.Position()) * glm::mat4_cast(o.Rotation());
    // Our forward is +Z; GL's eye looks down -Z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    const RenderScene& scene = RenderScene::Current();
    const float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(scene.screenWidth);
    const float h = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(scene.screenHeight);
    // Points in the eye's own plane have w = 0; this avoids the division and puts them at the
    // centre of the picture.
    const float invW = clip.w != 0.0f ? 1.0f / clip.w : 0.0f;
    // Clip coordinates from -1 to 1 become 0 to the full size: 0.5 on a 1920 wide screen gives
    // (0.25 + 0.5) * 1920 = 1440. Eye z is negative in front, hence the sign; a point behind the
    // camera gets a negative z.
    return {(clip.x * invW * 0.5f + 0.5f) * w, (clip.y * invW * 0.5f + 0.5f) * h, -eye.z};
}

void Camera::OnEnable() { RenderScene::Current().cameras.Add(this, renderSlot_); }
void Camera::OnDisable() { RenderScene::Current().cameras.Remove(renderSlot_); }

}  // namespace engine
