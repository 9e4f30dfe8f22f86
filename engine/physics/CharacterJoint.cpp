/*
 * Exposes the joint's settings by name and adds it to the physics world while enabled. The fields
 * are registered directly, so writing one runs no code here.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/Physics.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CharacterJoint);

void CharacterJoint::Reflect(FieldRegistrar<CharacterJoint>& r) {
    r.Field("connectedBody", &CharacterJoint::connectedBody);
    r.Field("anchor", &CharacterJoint::anchor);
    r.Field("swingLimit", &CharacterJoint::swingLimit);
    r.Field("twistLimit", &CharacterJoint::twistLimit);
}

void CharacterJoint::OnEnable() { Physics::Get().Add(*this); }
void CharacterJoint::OnDisable() { Physics::Get().Remove(*this); }

}  // namespace engine
