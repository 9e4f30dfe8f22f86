#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "engine/tween/Tween.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The exit pad: standing on it for 3 seconds fills its ring; a full ring ends the park visit, raises
// the level and sends the game back to the road.
class ExitRegion : public engine::Component {
public:
    static constexpr float fillSeconds = 3.0f;
    static constexpr float emptyArc = 360.0f;

    engine::Handle<engine::SpriteRenderer> progressBar;

    static void Reflect(engine::FieldRegistrar<ExitRegion>& r);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    float Arc() const;
    bool Filling() const { return exitTween.IsActive(); }

private:
    void SetArc(float value);
    void Exit();

    std::shared_ptr<engine::Material> baseMat;
    std::shared_ptr<engine::Material> fillMat;
    engine::Tween exitTween;
    float arc = emptyArc;
};

}  // namespace game
