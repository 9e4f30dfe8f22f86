#pragma once
#include "game/road/TrapBase.h"

namespace game {

// The crowds that walk across the road once the bus wakes them: each member not yet hit walks to its
// target, turning towards it, and is hidden on arrival. The crowds differ in targets, speeds and turns.
// They ignore the freeze on purpose: a crowd keeps walking past a wrecked bus.
class CrowdAIWalker : public TrapBase {
public:
    void Start() override;
    void FixedUpdate() override;

protected:
    virtual void OnMemberRegistered(engine::Object& /*member*/) {}
    virtual glm::vec3 TargetOf(const engine::Object& /*member*/) const { return EndLocal(); }
    // The point the member turns towards; its height is used as it stands, not as a difference.
    virtual glm::vec3 LookAtOf(const engine::Object& /*member*/) const { return EndLocal(); }
    virtual float SpeedOf(const engine::Object& member) const = 0;
    virtual float TurnRate() const { return 20.0f; }
    virtual bool DrivesSpeed(const engine::Object& /*member*/) const { return true; }
    virtual void OnArrived(engine::Object& member);
};

}  // namespace game
