#pragma once
#include "engine/resources/Reflect.h"

namespace game {

// Swings a crane's jib round, a degree each fixed step.
class CraneCrawler : public engine::Component {
public:
    void FixedUpdate() override;
};

}  // namespace game
