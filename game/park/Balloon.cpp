#include "game/park/Balloon.h"

#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Balloon);

void Balloon::Reflect(engine::FieldRegistrar<Balloon>& r) {
    r.Field("ballRenderer", &Balloon::ballRenderer);
}

void Balloon::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    // Materials are shared by reference and outlive the balloon they came from.
    mat = material;
    if (engine::Renderer* body = ballRenderer.Get()) body->SetSharedMaterial(material);
}

}  // namespace game
