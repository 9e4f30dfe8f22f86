#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Physics.h"

class btConvexShape;

namespace engine {

struct PhysicsEntry;

// The first solid collider among the entries that a convex shape (or, without one, a ray) meets on
// the way from one point to another: triggers, colliders on `ignore` or below it, and layers outside
// `meets` (bit per layer) are passed over.
bool SweepEntries(const std::vector<PhysicsEntry>& entries, std::uint32_t meets, const btConvexShape* shape,
                  const glm::vec3& from, const glm::vec3& to, const Object& ignore, Physics::SweepHit& hit);

}  // namespace engine
