/*
 * Describes a text's content fields and lists it in the scene's texts while it is enabled, using
 * renderSlot_ to find the entry again.
 */
#include "engine/render/TextMesh.h"

#include "engine/render/RenderScene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(TextMesh);

void TextMesh::Reflect(FieldRegistrar<TextMesh>& r) {
    r.Field("text", &TextMesh::text);
    r.Field("color", &TextMesh::color);
    r.Field("size", &TextMesh::size);
}

void TextMesh::OnEnable() { RenderScene::Current().texts.Add(this, renderSlot_); }
void TextMesh::OnDisable() { RenderScene::Current().texts.Remove(renderSlot_); }

}  // namespace engine
