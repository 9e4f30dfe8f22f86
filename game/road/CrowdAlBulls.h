#pragma once
#include "engine/time/Routine.h"
#include "game/road/TrapBase.h"

namespace game {

// A herd of bulls that, once woken, runs along the road's cross axis for 30 s and then vanishes. A bull
// the bus knocks away vanishes 3 s after the hit.
class CrowdAlBulls : public TrapBase {
public:
    static void Reflect(engine::FieldRegistrar<CrowdAlBulls>& r);

    void Start() override;
    void FixedUpdate() override;
    void Disappear(engine::Object* obj);

    static constexpr float runDistance = 50.0f;
    float lifeTime = 30.0f;

private:
    engine::Routine HideLater(engine::Handle<engine::Object> obj);
};

}  // namespace game
