#pragma once
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

// One balloon; here the one a tourist carries, which takes the colour of the balloon it bought.
class Balloon : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<Balloon>& r);

    void SetMaterial(const std::shared_ptr<engine::Material>& material);

    std::shared_ptr<engine::Material> mat;
    engine::Handle<engine::Renderer> ballRenderer;
};

}  // namespace game
