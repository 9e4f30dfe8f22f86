/*
 * Gives the object of the other collider, so collider must be set.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace engine {

Object& Collision::GetObject() const { return collider->GetObject(); }

}  // namespace engine
