#include "game/road/AirRoad.h"

#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AirRoad);

namespace {
constexpr float kSpeed = 32.0f;
}

void AirRoad::Reflect(engine::FieldRegistrar<AirRoad>& r) {
    ReflectTrap(r);
    r.Field("StartPos", &AirRoad::StartPos);
}

void AirRoad::Start() {
    if (const engine::Object* start = StartPos.Get()) startPoint = start->LocalPosition();
    endPoint = EndLocal();
}

void AirRoad::FixedUpdate() {
    if (GameState::isFrozen()) return;
    // A move-towards lands on the end point, so a jet restarts whatever the run's length.
    for (auto& jet : peoples)
        if (engine::Object* j = jet.Get())
            if (!MoveTargetlocalPos(j, endPoint, kSpeed)) j->SetLocalPosition(startPoint);
}

}  // namespace game
