#pragma once
#include <vector>

#include "game/road/CrowdAIWalker.h"

namespace game {

// Road workers who walk to EndPos, then turn and walk 60 units on along the road's cross axis before
// they go.
class CrowdAlWorker : public CrowdAIWalker {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAlWorker>& r);

    void Start() override;

protected:
    void OnMemberRegistered(engine::Object& member) override;
    glm::vec3 TargetOf(const engine::Object& member) const override { return TargetFor(member); }
    glm::vec3 LookAtOf(const engine::Object& member) const override { return TargetFor(member); }
    float SpeedOf(const engine::Object& /*member*/) const override { return 5.0f; }
    void OnArrived(engine::Object& member) override;

private:
    struct Leg {
        engine::Handle<engine::Object> member;
        glm::vec3 target{0.0f};
        bool turned = false;
    };
    glm::vec3 TargetFor(const engine::Object& member) const;

    glm::vec3 endLocal{0.0f};
    std::vector<Leg> workerTargets;  // with each member's turned flag
};

}  // namespace game
