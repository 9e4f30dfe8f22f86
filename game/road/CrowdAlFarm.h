#pragma once
#include "game/road/TrapBase.h"

namespace game {

// A farm vehicle that, once woken, drives across the road to EndPos and stays there.
class CrowdAlFarm : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAlFarm>& r);

    void FixedUpdate() override;

    engine::Handle<engine::Object> car;
};

}  // namespace game
