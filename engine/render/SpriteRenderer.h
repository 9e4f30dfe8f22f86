#pragma once
#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

// A flat picture in the scene, in its object's XY plane, seen from -Z. The colour tints the sprite (and
// the material's colour on top); a material with "_Arc2" draws the sprite as a ring with that many
// degrees left empty.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    glm::vec2 size{1.0f, 1.0f};  // world units before the object's scale

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<SpriteRenderer>& r);

private:
    int renderSlot_ = -1;
};

}  // namespace engine
