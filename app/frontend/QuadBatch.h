#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "app/frontend/GlProgram.h"
#include "engine/scene/Color.h"

namespace engine {

// How much of a quad shows, cut in the fragment shader by the angle around its centre, measured in
// degrees clockwise from the bottom of the quad.
enum class QuadCut { None = 0, ArcEmpty = 1, RadialFill = 2 };

// What a cut keeps: with ArcEmpty, the angles from `amount` degrees on; with RadialFill, the fraction
// `amount` of the turn, starting at `start` degrees and going clockwise (or not).
struct QuadCutShape {
    QuadCut kind = QuadCut::None;
    float amount = 0.0f;
    float start = 0.0f;
    bool clockwise = true;
};

// Textured, tinted quads streamed into one buffer and drawn in as few calls as texture changes allow.
// Sprites, lines, text, particles and the UI all go through it.
class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Begin(const glm::mat4& transform);
    // Corners in order bottom-left, bottom-right, top-right, top-left; uv0 is the bottom-left texture
    // coordinate and uv1 the top-right one.
    void Add(unsigned texture, const glm::vec3 (&corners)[4], glm::vec2 uv0, glm::vec2 uv1, const Color& color,
             const QuadCutShape& cut = {});
    void Flush();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec2 local;
        glm::vec4 color;
        glm::vec4 cut;  // kind, amount, start, direction
    };

    GlProgram program_;
    int transform_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::size_t capacity_ = 0;  // quads the buffers hold
    unsigned texture_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
