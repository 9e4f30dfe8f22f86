#pragma once
#include "game/road/TrapBase.h"

namespace game {

// A lane of traffic across the road: its cars drive from StartPos to EndPos and loop, each showing one
// of the lane's car models.
class Highway : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<Highway>& r);

    void Start() override;
    void FixedUpdate() override;

    glm::vec3 startPoint{0.0f};
    glm::vec3 endPoint{0.0f};
    std::vector<engine::Handle<engine::Object>> cars;
};

}  // namespace game
