#pragma once
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class QuadBatch;
class RenderScene;
class SpriteRenderer;
class TextCache;
class TextureCache;

// Draws what stands in the scene as flat quads after the meshes: sprites (far to near, so their
// transparent edges blend over what is behind), lines as camera-facing strips, and world text.
class WorldPass {
public:
    void Draw(const RenderScene& scene, const glm::vec3& eye, QuadBatch& quads, TextureCache& textures,
              TextCache& texts);

private:
    std::vector<std::pair<float, const SpriteRenderer*>> order_;
};

}  // namespace engine
