#pragma once
#include "engine/render/Bounds.h"
#include "engine/render/PrimitiveShape.h"
#include "engine/render/Renderer.h"

namespace engine {

// A primitive mesh drawn with its material's colour under the scene's light.
class MeshRenderer : public Renderer {
public:
    PrimitiveShape shape = PrimitiveShape::Box;

    // The world-space box around the mesh as its object is posed now.
    Bounds WorldBounds() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<MeshRenderer>& r);

private:
    friend class RenderScene;
    int renderSlot_ = -1;
};

}  // namespace engine
