#include "app/frontend/MeshPass.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

#include "app/frontend/PrimitiveMesh.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr int kInstanceFloats = 20;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
    vNormal = mat3(model) * aNormal;
    vColor = aColor;
}
)";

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

}  // namespace

MeshPass::MeshPass() : program_(kVertex, kFragment) {
    viewProjection_ = program_.Uniform("uViewProjection");
    lightDirection_ = program_.Uniform("uLightDirection");
    lightColor_ = program_.Uniform("uLightColor");
    ambient_ = program_.Uniform("uAmbient");
    for (int s = 0; s < kPrimitiveShapeCount; ++s) {
        Batch& b = batches_[static_cast<std::size_t>(s)];
        const auto mesh = PrimitiveMesh::Build(static_cast<PrimitiveShape>(s));
        b.vertexCount = static_cast<int>(mesh.size());
        glGenVertexArrays(1, &b.vao);
        glBindVertexArray(b.vao);
        glGenBuffers(1, &b.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, b.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.size() * sizeof(MeshVertex)), mesh.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glGenBuffers(1, &b.instances);
        glBindBuffer(GL_ARRAY_BUFFER, b.instances);
        for (int i = 0; i < 5; ++i) {
            glEnableVertexAttribArray(static_cast<GLuint>(2 + i));
            glVertexAttribPointer(static_cast<GLuint>(2 + i), 4, GL_FLOAT, GL_FALSE, kInstanceFloats * sizeof(float),
                                  reinterpret_cast<void*>(static_cast<std::size_t>(i) * 4 * sizeof(float)));
            glVertexAttribDivisor(static_cast<GLuint>(2 + i), 1);
        }
    }
    glBindVertexArray(0);
}

MeshPass::~MeshPass() {
    for (Batch& b : batches_) {
        glDeleteBuffers(1, &b.instances);
        glDeleteBuffers(1, &b.vertices);
        glDeleteVertexArrays(1, &b.vao);
    }
}

void MeshPass::Draw(const RenderScene& scene, const glm::mat4& viewProjection) {
    for (Batch& b : batches_) b.data.clear();
    for (const MeshRenderer* r : scene.meshes.Items()) {
        auto& data = batches_[static_cast<std::size_t>(r->shape)].data;
        const float* m = glm::value_ptr(r->GetObject().LocalToWorld());
        data.insert(data.end(), m, m + 16);
        const Color c = r->DrawColor();
        data.insert(data.end(), {c.r, c.g, c.b, c.a});
    }

    glm::vec3 sunDirection = kDefaultSun;
    glm::vec3 sunColor(kSunShare);
    if (const Light* sun = scene.Sun()) {
        sunDirection = glm::normalize(sun->Direction());
        sunColor = glm::vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity * kSunShare;
    }
    program_.Use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(lightDirection_, 1, glm::value_ptr(sunDirection));
    glUniform3fv(lightColor_, 1, glm::value_ptr(sunColor));
    glUniform3fv(ambient_, 1, glm::value_ptr(kAmbient));
    for (Batch& b : batches_) {
        if (b.data.empty()) continue;
        const std::size_t count = b.data.size() / kInstanceFloats;
        glBindBuffer(GL_ARRAY_BUFFER, b.instances);
        if (count > b.capacity) {
            b.capacity = count * 2;
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.capacity * kInstanceFloats * sizeof(float)),
                         nullptr, GL_STREAM_DRAW);
        }
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(b.data.size() * sizeof(float)), b.data.data());
        glBindVertexArray(b.vao);
        glDrawArraysInstanced(GL_TRIANGLES, 0, b.vertexCount, static_cast<GLsizei>(count));
    }
    glBindVertexArray(0);
}

}  // namespace engine
