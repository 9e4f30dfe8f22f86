#pragma once
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace game {

// The park camera on the main camera, beside the bus camera: it follows the avatar at a fixed offset
// and flies to an unlock tip or to the balloon store's pose.
class CameraCanival : public engine::Component {
public:
    static constexpr float flightSeconds = 1.0f;
    static constexpr float balloonSeconds = 0.5f;

    glm::vec3 targetInitOffset{0.0f, 26.0f, -26.0f};

    static void Reflect(engine::FieldRegistrar<CameraCanival>& r);
    // The park camera registered with the game manager, or none.
    static CameraCanival* Current();

    void Awake() override;
    void LateUpdate() override;

    void SetParkView();
    void SetParkViewInstance();
    void SetTipView(const glm::vec3& point);
    void SetBalloonState(engine::Object& node);
    void SaveLastPos();
    void ReadLastPos();
    // Stops every flight where it is, so none ends later by handing the avatar its movement back.
    void KillTweens();
    // The main camera turns to the park: the bus camera beside this one is switched off, this one on.
    void SwitchToPark();
    // The main camera turns to the road: this one stops and is switched off, the bus camera follows the bus.
    void SwitchToRoad(engine::Object* bus);

    bool Follow() const { return follow; }
    engine::Object* Target() const { return target.Get(); }
    const glm::vec3& Offset() const { return offset; }
    const glm::vec3& GoalPos() const { return goalPos; }

private:
    engine::Object* Avatar() const;
    // Targets the avatar and aims the goal at it; false when there is no avatar.
    bool AimAtAvatar();

    glm::vec3 offset{0.0f};
    glm::vec3 goalPos{0.0f};
    bool follow = false;
    engine::Handle<engine::Object> target;
    glm::vec3 savedPos{0.0f};
    engine::Tween moveTween;
    engine::Tween rotateTween;
};

}  // namespace game
