#pragma once
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"

namespace game {

// What every road hazard shares: its moving members, where they go, whether the bus has woken it, and
// which members the bus has hit.
class TrapBase : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<TrapBase>& r) { ReflectTrap(r); }

    // Local space. False (and t left alone) once within 0.1 of target: the result says "still moving".
    virtual bool MoveTargetlocalPos(engine::Object* t, const glm::vec3& target, float speed);
    // Marks a registered member as hit; other nodes change nothing.
    virtual void ChangeState(engine::Object* t);
    // World space. True (and t left alone) once within 0.1 of target: the result says "arrived".
    virtual bool MoveTargetPos(engine::Object* t, const glm::vec3& target, float speed);

    bool IsHit(const engine::Object* t) const;
    bool IsRegistered(const engine::Object* t) const;

    std::vector<engine::Handle<engine::Object>> peoples;
    engine::Handle<engine::Object> EndPos;
    bool isStartUp = false;

protected:
    template <class C>
    static void ReflectTrap(engine::FieldRegistrar<C>& r) {
        r.Field("peoples", static_cast<std::vector<engine::Handle<engine::Object>> C::*>(&TrapBase::peoples))
            .Field("EndPos", static_cast<engine::Handle<engine::Object> C::*>(&TrapBase::EndPos))
            .Field("isStartUp", static_cast<bool C::*>(&TrapBase::isStartUp));
    }

    // Registers every member as not hit; with stiffen, its ragdoll parts go kinematic and their colliders
    // off, so the member moves as one piece.
    void RegisterMembers(bool stiffen);
    // EndPos's local position, or the origin when the hazard has none.
    glm::vec3 EndLocal() const;

    // In member order; a handle reads empty once its member is gone.
    std::vector<std::pair<engine::Handle<engine::Object>, bool>> hits;
};

}  // namespace game
