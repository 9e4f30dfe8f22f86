/*
 * Draws the scene's visible meshes with a single draw call. Draw culls each mesh against the view,
 * picks a fine or coarse cut by its size on screen, and appends its vertices, already in world
 * space and with their colour, to one shared list. The lists are then uploaded to buffers that
 * grow when needed, and the shaders only project and light. The cuts are built once in the
 * constructor, which needs a current GL context, as do Draw and the destructor.
 */
#include "app/frontend/MeshPass.h"

#include <algorithm>

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include "app/frontend/PrimitiveMesh.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// Positions arrive in world space, so there is no model matrix. The attribute locations must match
// those set up in the constructor.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vNormal = aNormal;
    vColor = aColor;
}
)";

// The light direction points the way the light travels, hence the minus sign. Faces turned away
// get the ambient part only, and lighting leaves alpha alone.
const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    float lit = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * lit), vColor.a);
}
)";

// Without a light in the scene: a sun high behind the viewer's left shoulder.
const glm::vec3 kDefaultSun = glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
const glm::vec3 kAmbient(0.55f);
const float kSunShare = 0.45f;  // ambient + sun = 1: a face turned to the sun shows its own colour

constexpr MeshDetail kFine{12, 6};
constexpr MeshDetail kCoarse{6, 4};
constexpr float kCoarseBelowPixels = 24.0f;  // screen radius under which the coarse cut cannot be told apart

// The six planes of the view volume, as (normal, distance) with the inside positive.
std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& m) {
    // GLM stores columns, so the transpose makes t[i] a row of the matrix. A point is inside when
    // -w <= x <= w, and likewise for y and z, which gives the sums and differences of the last row
    // with the others.
    const glm::mat4 t = glm::transpose(m);
    std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    // With normals of length one, the results are distances in world units.
    for (auto& p : planes) p /= glm::length(glm::vec3(p));
    return planes;
}

bool InView(const std::array<glm::vec4, 6>& planes, const Bounds& b) {
    for (const auto& p : planes) {
        const glm::vec3 n(p);
        // Compares the centre's signed distance with the box's reach along the normal. For a reach
        // of 2, a centre 1 outside the plane keeps the box and one 3 outside drops it. A box near
        // a corner of the view may be kept though unseen, which costs only time.
        if (glm::dot(n, b.center) + p.w < -glm::dot(glm::abs(n), b.extents)) return false;
    }
    return true;
}

std::uint32_t Pack(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Red goes in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g,
    // b, a, the order the colour attribute reads. Opaque red packs to 0xFF0000FF.
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

}  // namespace

MeshPass::MeshPass() : program_(kVertex, kFragment) {
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    lightColor_ = program_.Uniform("uLightColor");
    ambient_ = program_.Uniform("uAmbient");
    // The shape's enum value is the index, so the values must run from 0 without gaps. Slot 0
    // holds the fine cut and slot 1 the coarse one.
    for (int s = 0; s < kPrimitiveShapeCount; ++s) {
        shapes_[static_cast<std::size_t>(s)][0] = PrimitiveMesh::Build(static_cast<PrimitiveShape>(s), kFine);
        shapes_[static_cast<std::size_t>(s)][1] = PrimitiveMesh::Build(static_cast<PrimitiveShape>(s), kCoarse);
    }
    glGenVertexArrays(1, &vao_);
    // Bound before the buffers because it records the index buffer and the attribute layout; Draw
    // then restores both by binding it alone.
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

MeshPass::~MeshPass() {
    glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void MeshPass::Draw(const RenderScene& scene, const glm::mat4& viewProjection, const glm::vec3& eye,
                    float pixelsPerUnit) {
    // Clearing keeps the memory, so a steady scene stops allocating after the first frames.
    vertices_.clear();
    indices_.clear();
    drawn_ = 0;
    // The software renderer shades every vertex sent, seen or not: leave out what is outside the view.
    const auto planes = FrustumPlanes(viewProjection);
    for (const MeshRenderer* r : scene.meshes.Items()) {
        const glm::mat4& model = r->GetObject().LocalToWorld();
        const Bounds bounds = LocalBounds(r->shape).Transformed(model);
        if (!InView(planes, bounds)) continue;
        ++drawn_;
        // The lower bound avoids a division by zero when the eye sits at the centre of a mesh.
        const float distance = std::max(glm::distance(eye, bounds.center), 1e-3f);
        // With 831 pixels per unit, a radius of 0.87 covers about 36 pixels at distance 20 and
        // stays fine; at distance 40 it covers 18 and becomes coarse.
        const bool coarse = glm::length(bounds.extents) * pixelsPerUnit / distance < kCoarseBelowPixels;
        const IndexedMesh& mesh = shapes_[static_cast<std::size_t>(r->shape)][coarse ? 1 : 0];
        // The inverse transpose keeps normals at right angles to their faces under uneven scaling.
        // Their length may change, which the fragment shader evens out.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        const std::uint32_t color = Pack(r->DrawColor());
        // Indices count from the mesh's own first vertex and are shifted to its place in the
        // shared list: after 100 vertices, index 3 becomes 103. The sum is 32 bits wide because
        // the list may outgrow 16-bit indices.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        for (const MeshVertex& v : mesh.vertices)
            vertices_.push_back({glm::vec3(model * glm::vec4(v.position, 1.0f)), normalMatrix * v.normal, color});
        for (std::uint16_t i : mesh.indices) indices_.push_back(base + i);
    }
    // Nothing visible: no GL call is made and the buffers keep their old contents.
    if (indices_.empty()) return;

    glm::vec3 sunDirection = kDefaultSun;
    glm::vec3 sunColor(kSunShare);
    if (const Light* sun = scene.Sun()) {
        sunDirection = glm::normalize(sun->Direction());
        // A white sun of intensity 1 gives 0.45, which adds up to 1 with the ambient light.
        sunColor = glm::vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity * kSunShare;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(sunDirection));
    glUniform3fv(lightColor_, 1, glm::value_ptr(sunColor));
    glUniform3fv(ambient_, 1, glm::value_ptr(kAmbient));
    glBindVertexArray(vao_);
    // The vertex array does not remember this binding, so the upload below needs it set
    // explicitly.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Doubling makes reallocation rare: 1000 vertices reserve room for 2000, and the buffer is not
    // touched again until a frame exceeds that. It does not shrink.
    if (vertices_.size() > vertexCapacity_) {
        vertexCapacity_ = vertices_.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data());
    if (indices_.size() > indexCapacity_) {
        indexCapacity_ = indices_.size() * 2;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCapacity_ * sizeof(std::uint32_t)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                    indices_.data());
    // The null pointer means offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine
