/*
 * A light is in the current RenderScene's list just while it is enabled, and its direction is read
 * from its object at each call, so turning the object turns the light.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light);

void Light::Reflect(FieldRegistrar<Light>& r) {
    r.Field("color", &Light::color);
    r.Field("intensity", &Light::intensity);
}

glm::vec3 Light::Direction() const { return GetObject().Forward(); }

void Light::OnEnable() { RenderScene::Current().lights.Add(this, renderSlot_); }
void Light::OnDisable() { RenderScene::Current().lights.Remove(renderSlot_); }

}  // namespace engine
