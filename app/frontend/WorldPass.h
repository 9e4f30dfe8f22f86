#pragma once
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class QuadBatch;
class RenderScene;
class ParticleSystem;
class SpriteRenderer;
template <class T>
class LiveStepper;
class TextCache;
class TextureCache;

// Draws what stands in the scene as flat quads after the meshes: sprites (far to near, so their
// transparent edges blend over what is behind), lines as camera-facing strips, world text, and the
// particles of playing effects as billboards that fade over their lifetime.
class WorldPass {
public:
    // `right` and `up` are the camera's axes, which particles face.
    void Draw(const RenderScene& scene, const LiveStepper<ParticleSystem>* effects, const glm::vec3& eye,
              const glm::vec3& right, const glm::vec3& up, QuadBatch& quads, TextureCache& textures, TextCache& texts);

private:
    std::vector<std::pair<float, const SpriteRenderer*>> order_;
};

}  // namespace engine
