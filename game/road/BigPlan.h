#pragma once
#include "game/road/TrapBase.h"

namespace game {

// A parked aircraft beside the runway road: a hazard in form only, it never moves.
class BigPlan : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<BigPlan>& r);

    engine::Handle<engine::Object> plan;
};

}  // namespace game
