/*
 * Describes a primitive mesh's content fields, computes its world box, and lists it for drawing
 * while it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Reflect(FieldRegistrar<MeshRenderer>& r) {
    r.Enum("shape", &MeshRenderer::shape,
           {{"Box", PrimitiveShape::Box},
            {"Sphere", PrimitiveShape::Sphere},
            {"Cylinder", PrimitiveShape::Cylinder},
            {"Capsule", PrimitiveShape::Capsule},
            {"Plane", PrimitiveShape::Plane}});
    // The material arrives through SetSharedMaterial, so reading this field also ends any private
    // copy.
    ReflectMaterial(r);
}

// Computed afresh on each call from the current matrix, so there is no cached box to invalidate.
Bounds MeshRenderer::WorldBounds() const { return LocalBounds(shape).Transformed(GetObject().LocalToWorld()); }

void MeshRenderer::OnEnable() { RenderScene::Current().meshes.Add(this, renderSlot_); }
void MeshRenderer::OnDisable() { RenderScene::Current().meshes.Remove(renderSlot_); }

}  // namespace engine
