#pragma once
#include "engine/scene/Component.h"

namespace game {

// A volume around the indoor ride: the park's sound turns muffled while the avatar is inside.
class BuildingMusic : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
