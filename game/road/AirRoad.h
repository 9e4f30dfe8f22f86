#pragma once
#include "game/road/TrapBase.h"

namespace game {

// Jets flying over the road from StartPos to EndPos and round again.
class AirRoad : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<AirRoad>& r);

    void Start() override;
    void FixedUpdate() override;

    engine::Handle<engine::Object> StartPos;
    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
};

}  // namespace game
