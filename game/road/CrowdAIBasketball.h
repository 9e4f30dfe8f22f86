#pragma once
#include "game/road/CrowdAIWalker.h"

namespace game {

// A crowd of basketball players crossing from their court.
class CrowdAIBasketball : public CrowdAIWalker {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAIBasketball>& r);

protected:
    float SpeedOf(const engine::Object& /*member*/) const override { return 5.0f; }
};

}  // namespace game
