#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/resources/Reflect.h"

namespace engine {

// What mesh and sprite renderers share: a material, held by reference. Renderers that were given the
// same material share it until one asks for its own copy with OwnMaterial().
class Renderer : public Component {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: a copy of the shared one, made on the first request (or a fresh
    // white one when there is none); later requests return the same copy.
    const std::shared_ptr<Material>& OwnMaterial();
    // The colour drawn: the material's, or white without one.
    Color DrawColor() const { return material_ ? material_->color : Color::White(); }

protected:
    template <class C>
    static void ReflectMaterial(FieldRegistrar<C>& r) {
        r.template Property<std::shared_ptr<Material>>(
            "material", [](C& c, const std::shared_ptr<Material>& m) { c.SetSharedMaterial(m); });
    }

private:
    std::shared_ptr<Material> material_;
    bool ownsCopy_ = false;
};

}  // namespace engine
