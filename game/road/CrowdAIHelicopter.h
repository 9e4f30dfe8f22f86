#pragma once
#include "game/road/TrapBase.h"

namespace game {

// A helicopter on its pad by the road: once woken it climbs straight up to height 20 and hovers.
class CrowdAIHelicopter : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAIHelicopter>& r);

    void FixedUpdate() override;
};

}  // namespace game
