#pragma once
#include "game/road/CrowdAIWalker.h"

namespace game {

// Crabs scuttling across the beach road; a struck crab flips over dead.
class CrowdAICrab : public CrowdAIWalker {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAICrab>& r);

    void ChangeState(engine::Object* t) override;

protected:
    float SpeedOf(const engine::Object& /*member*/) const override { return 6.0f; }
};

}  // namespace game
