/*
 * Describes a sprite's content fields and lists it for drawing while it is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/RenderScene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Reflect(FieldRegistrar<SpriteRenderer>& r) {
    r.Field("sprite", &SpriteRenderer::sprite);
    r.Field("color", &SpriteRenderer::color);
    r.Field("size", &SpriteRenderer::size);
    ReflectMaterial(r);
}

// Add and Remove must be given the same renderSlot_, since it is what identifies this entry on
// removal.
void SpriteRenderer::OnEnable() { RenderScene::Current().sprites.Add(this, renderSlot_); }
void SpriteRenderer::OnDisable() { RenderScene::Current().sprites.Remove(renderSlot_); }

}  // namespace engine
