/*
 * Builds the primitive shapes from a few generators that append loose triangles to one list. Build
 * picks the generators for the requested shape, and Share then folds repeated corners into an
 * indexed mesh. The generators must wind their triangles counter-clockwise seen from outside, and
 * corners must agree exactly in position and normal to be shared.
 */
#include "app/frontend/PrimitiveMesh.h"

#include <array>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Splits along the a-c diagonal, and both triangles keep the turning direction of a, b, c, d.
void Quad(std::vector<MeshVertex>& out, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
    out.insert(out.end(), {a, b, c, a, c, d});
}

void Box(std::vector<MeshVertex>& out) {
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            glm::vec3 n(0.0f), u(0.0f), v(0.0f);
            n[axis] = sign;
            u[(axis + 1) % 3] = 0.5f;
            v[(axis + 2) % 3] = 0.5f * sign;  // flipping v with the side keeps the winding outward
            const glm::vec3 c = n * 0.5f;
            Quad(out, {c - u - v, n}, {c + u - v, n}, {c + u + v, n}, {c - u + v, n});
        }
}

// Angle 0 points along +Z and a quarter turn along +X, so growing angles run counter-clockwise
// seen from above.
glm::vec3 Around(float angle) { return {std::sin(angle), 0.0f, std::cos(angle)}; }

// A band around Y from height y0 with radius r0 to y1 with radius r1, normals from `n0`/`n1` per ring.
void Band(std::vector<MeshVertex>& out, int segments, float y0, float r0, glm::vec3 n0, float y1, float r1, glm::vec3 n1) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2 * kPi * static_cast<float>(i) / segments;
        const float a1 = 2 * kPi * static_cast<float>(i + 1) / segments;
        const glm::vec3 d0 = Around(a0), d1 = Around(a1);
        // `n` is a normal in profile: x is its outward part and y its upward part, turned here to
        // face along `d`. A profile of {1, 0, 0} gives a plain horizontal normal.
        auto normal = [](glm::vec3 d, glm::vec3 n) { return glm::normalize(glm::vec3(d.x * n.x, n.y, d.z * n.x)); };
        // The winding faces outward only while y0 lies below y1, so callers pass the lower ring
        // first.
        Quad(out, {d0 * r0 + glm::vec3(0, y0, 0), normal(d0, n0)}, {d1 * r0 + glm::vec3(0, y0, 0), normal(d1, n0)},
             {d1 * r1 + glm::vec3(0, y1, 0), normal(d1, n1)}, {d0 * r1 + glm::vec3(0, y1, 0), normal(d0, n1)});
    }
}

// `facing` is 1 for a disc seen from above and -1 for one seen from below. It is used as the
// normal's length too, and its sign swaps the two rim points to keep the winding right.
void Disc(std::vector<MeshVertex>& out, int segments, float y, float radius, float facing) {
    const glm::vec3 n(0, facing, 0), centre(0, y, 0);
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 p0 = centre + Around(2 * kPi * static_cast<float>(i) / segments) * radius;
        const glm::vec3 p1 = centre + Around(2 * kPi * static_cast<float>(i + 1) / segments) * radius;
        if (facing > 0) out.insert(out.end(), {{centre, n}, {p0, n}, {p1, n}});
        else out.insert(out.end(), {{centre, n}, {p1, n}, {p0, n}});
    }
}

// Rings of a sphere of `radius` from latitude ring `from` to `to` (0 = bottom pole), its centre lifted by `lift`.
void SphereRings(std::vector<MeshVertex>& out, MeshDetail detail, float radius, int from, int to, float lift) {
    for (int j = from; j < to; ++j) {
        // Latitude runs from -90 to 90 degrees: with 8 rings, ring 0 is at -90, ring 2 at -45 and
        // ring 4 at the equator.
        const float t0 = kPi * (static_cast<float>(j) / detail.rings - 0.5f);
        const float t1 = kPi * (static_cast<float>(j + 1) / detail.rings - 0.5f);
        const glm::vec3 n0(std::cos(t0), std::sin(t0), 0), n1(std::cos(t1), std::sin(t1), 0);
        Band(out, detail.segments, lift + radius * n0.y, radius * n0.x, n0, lift + radius * n1.y, radius * n1.x, n1);
    }
}

// Merges corners whose six floats compare equal. A box comes in as 36 corners and leaves as 24
// vertices, since each face keeps its own normals at the edges. Indices have 16 bits, which limits
// a mesh to 65536 distinct vertices.
IndexedMesh Share(const std::vector<MeshVertex>& triangles) {
    IndexedMesh mesh;
    std::map<std::array<float, 6>, std::uint16_t> seen;
    for (const MeshVertex& v : triangles) {
        const std::array<float, 6> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
        // The size before the push is the slot a new vertex will take; for a known key emplace
        // changes nothing and returns the earlier slot.
        auto [it, added] = seen.emplace(key, static_cast<std::uint16_t>(mesh.vertices.size()));
        if (added) mesh.vertices.push_back(v);
        mesh.indices.push_back(it->second);
    }
    return mesh;
}

}  // namespace

IndexedMesh PrimitiveMesh::Build(PrimitiveShape shape, MeshDetail detail) {
    const int segments = detail.segments;
    std::vector<MeshVertex> out;
    switch (shape) {
        case PrimitiveShape::Box: Box(out); break;
        case PrimitiveShape::Sphere: SphereRings(out, detail, 0.5f, 0, detail.rings, 0.0f); break;
        case PrimitiveShape::Cylinder:
            Band(out, segments, -1.0f, 0.5f, {1, 0, 0}, 1.0f, 0.5f, {1, 0, 0});
            Disc(out, segments, 1.0f, 0.5f, 1.0f);
            Disc(out, segments, -1.0f, 0.5f, -1.0f);
            break;
        case PrimitiveShape::Capsule:
            // The halves meet the straight band at the equator only if `rings` is even, as rings /
            // 2 must be latitude 0. The seam points and normals then match the band's and are
            // shared. Height is 2 in all, from -1 to 1.
            SphereRings(out, detail, 0.5f, 0, detail.rings / 2, -0.5f);
            Band(out, segments, -0.5f, 0.5f, {1, 0, 0}, 0.5f, 0.5f, {1, 0, 0});
            SphereRings(out, detail, 0.5f, detail.rings / 2, detail.rings, 0.5f);
            break;
        case PrimitiveShape::Plane: {
            const glm::vec3 n(0, 1, 0);
            Quad(out, {{-5, 0, -5}, n}, {{-5, 0, 5}, n}, {{5, 0, 5}, n}, {{5, 0, -5}, n});
            break;
        }
    }
    return Share(out);
}

}  // namespace engine
