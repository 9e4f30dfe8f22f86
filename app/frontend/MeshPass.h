#pragma once
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "app/frontend/GlProgram.h"
#include "engine/render/PrimitiveShape.h"

namespace engine {

class RenderScene;

// Draws every mesh renderer: one instanced draw call per primitive shape, with a directional light and
// an ambient term bright enough for a sunny, casual look.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    void Draw(const RenderScene& scene, const glm::mat4& viewProjection);

private:
    struct Batch {
        unsigned vao = 0, vertices = 0, instances = 0;
        int vertexCount = 0;
        std::size_t capacity = 0;  // instances the instance buffer holds
        std::vector<float> data;   // per instance: model matrix, then colour
    };

    GlProgram program_;
    int viewProjection_, lightDirection_, lightColor_, ambient_;
    std::array<Batch, kPrimitiveShapeCount> batches_;
};

}  // namespace engine
