#pragma once
#include "game/road/CrowdAIWalker.h"

namespace game {

// A crowd of fire fighters running across to the fire.
class CrowdAIFireFighter : public CrowdAIWalker {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAIFireFighter>& r);

protected:
    float SpeedOf(const engine::Object& /*member*/) const override { return 5.0f; }
    float TurnRate() const override { return 10.0f; }
};

}  // namespace game
