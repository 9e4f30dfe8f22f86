/*
 * Collects textured quads on the CPU and draws them in runs that share a texture. Begin sets the
 * program and transform, Add queues four vertices per quad and flushes when the texture changes,
 * and Flush uploads and draws the queue. Flush relies on the program Begin left in use, and the
 * last run is drawn only when the caller flushes it.
 */
#include "app/frontend/QuadBatch.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// The attribute locations must match the order of the `attributes` table in the constructor.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aCut;
uniform mat4 uTransform;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
out vec4 vCut;
void main() {
    gl_Position = uTransform * vec4(aPosition, 1.0);
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vCut = aCut;
}
)";

// The angle is 0 at the bottom, 90 at the left, 180 at the top and 270 at the right. A clockwise
// RadialFill from 180 with amount 0.25 keeps the quarter from top to right: at the right edge
// `swept` is 270 - 180 = 90, just the limit. The kind arrives as a float, hence the tests halfway
// between its values.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
in vec4 vCut;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vCut.x > 0.5) {
        vec2 p = vLocal - 0.5;
        float angle = degrees(atan(-p.x, -p.y));
        if (angle < 0.0) angle += 360.0;
        if (vCut.x < 1.5) {
            if (angle < vCut.y) discard;
        } else {
            float swept = mod(vCut.w * (angle - vCut.z) + 360.0, 360.0);
            if (swept > vCut.y * 360.0) discard;
        }
    }
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// Counted in quads, as is `capacity_`.
constexpr std::size_t kFirstCapacity = 1024;

}  // namespace

QuadBatch::QuadBatch() : program_(kVertex, kFragment) {
    transform_ = program_.Uniform("uTransform");
    program_.Use();
    glUniform1i(program_.Uniform("uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // Must be bound before the attribute pointers are set, because each pointer records the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const struct {
        int size;
        std::size_t offset;
    } attributes[] = {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)}, {2, offsetof(Vertex, local)},
                      {4, offsetof(Vertex, color)},    {4, offsetof(Vertex, cut)}};
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, attributes[i].size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(attributes[i].offset));
    }
    glBindVertexArray(0);
    vertices_.reserve(kFirstCapacity * 4);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Quads still queued from before are dropped, not drawn, so Flush has to come before the next
// Begin.
void QuadBatch::Begin(const glm::mat4& transform) {
    vertices_.clear();
    texture_ = 0;
    program_.Use();
    glUniformMatrix4fv(transform_, 1, GL_FALSE, glm::value_ptr(transform));
}

void QuadBatch::Add(unsigned texture, const glm::vec3 (&corners)[4], glm::vec2 uv0, glm::vec2 uv1,
                    const Color& color, const QuadCutShape& cut) {
    // The queue belongs to the old texture, so it has to be drawn before `texture_` changes.
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const glm::vec4 c = color.ToVec4();
    // The cut travels with each vertex rather than in a uniform, so quads with different cuts can
    // share a draw call. It works on the 0 to 1 local coordinates, which do not depend on where
    // the picture sits in its texture.
    const glm::vec4 k(static_cast<float>(cut.kind), cut.amount, cut.start, cut.clockwise ? 1.0f : -1.0f);
    vertices_.push_back({corners[0], uv0, {0, 0}, c, k});
    vertices_.push_back({corners[1], {uv1.x, uv0.y}, {1, 0}, c, k});
    vertices_.push_back({corners[2], uv1, {1, 1}, c, k});
    vertices_.push_back({corners[3], {uv0.x, uv1.y}, {0, 1}, c, k});
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    const std::size_t quads = vertices_.size() / 4;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Grows to twice the need: 3 quads get room for 1024, 1500 get 3000. The indices depend only
    // on a quad's number (quad 1 uses 4, 5, 6, 4, 6, 7), so they are rebuilt only here.
    if (quads > capacity_) {
        capacity_ = std::max(quads * 2, kFirstCapacity);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * 4 * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
        std::vector<GLuint> indices;
        indices.reserve(capacity_ * 6);
        for (GLuint q = 0; q < capacity_; ++q)
            for (GLuint i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
        // The vertex array remembers this binding, so it must be bound first; later flushes then
        // find the indices without binding them again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                     GL_STATIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine
