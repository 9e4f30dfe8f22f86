/*
 * Switches a renderer between a shared material and a private copy, with ownsCopy_ recording which
 * one material_ holds.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // Without this reset, OwnMaterial would hand out the shared material as if it were private,
    // and edits would reach other renderers.
    ownsCopy_ = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (!ownsCopy_) {
        material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
        ownsCopy_ = true;
    }
    return material_;
}

}  // namespace engine
