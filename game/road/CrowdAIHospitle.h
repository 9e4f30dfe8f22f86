#pragma once
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "game/road/CrowdAIWalker.h"

namespace game {

// Hospital patients crossing to the hospital; those on crutches limp slower, at their own pace.
class CrowdAIHospitle : public CrowdAIWalker {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAIHospitle>& r);

    std::shared_ptr<engine::AnimatorController> lameController;

protected:
    float SpeedOf(const engine::Object& member) const override;
    bool DrivesSpeed(const engine::Object& member) const override { return !IsLame(member); }

private:
    bool IsLame(const engine::Object& member) const;
};

}  // namespace game
