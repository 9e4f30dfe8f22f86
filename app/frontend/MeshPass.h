#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "app/frontend/GlProgram.h"
#include "app/frontend/PrimitiveMesh.h"

namespace engine {

class RenderScene;

// Draws every mesh renderer in view with a directional light and an ambient term bright enough for a
// sunny, casual look. The meshes are put into world space here and sent as one batch: Mesa's software
// renderer pays a fixed cost per drawn instance that made instancing several times slower, and
// about a microsecond per triangle on one thread, so meshes small on screen use a coarser cut.
class MeshPass {
public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // `eye` is the camera's position and `pixelsPerUnit` the screen size of one unit at distance 1,
    // which pick the finer or coarser cut of each mesh.
    void Draw(const RenderScene& scene, const glm::mat4& viewProjection, const glm::vec3& eye, float pixelsPerUnit);

    // Meshes sent in the last Draw (those in view).
    int DrawnLastFrame() const { return drawn_; }

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        std::uint32_t color;  // RGBA8
    };

    GlProgram program_;
    int viewProjection_, lightDirection_, lightColor_, ambient_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    std::array<std::array<IndexedMesh, 2>, kPrimitiveShapeCount> shapes_;  // fine, coarse
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int drawn_ = 0;
};

}  // namespace engine
