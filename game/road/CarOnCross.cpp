/*
 * Shuttles a car along world X: Start derives both ends of the run from the position where the car
 * was placed, and FixedUpdate drives it towards endPoint, setting it back to startPoint when
 * MoveTargetPos returns true.
 */
#include "game/road/CarOnCross.h"

#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarOnCross);

namespace {
constexpr float kSpeed = 6.0f;
}

void CarOnCross::Reflect(engine::FieldRegistrar<CarOnCross>& r) {
    ReflectTrap(r);
    r.Field("distance", &CarOnCross::distance);
}

void CarOnCross::Start() {
    engine::Object& car = GetObject();
    car.SetTag("Trap");
    const glm::vec3 p = car.Position();
    const glm::vec3 run(distance, 0.0f, 0.0f);
    // A car turned towards +X drives towards +X.
    const bool towardsPlusX = car.LocalRotation().y >= 0.0f;
    // With distance 60, a car placed at x = 5 and facing +X gets the ends -55 and 65, yet its
    // first run begins at 5.
    startPoint = towardsPlusX ? p - run : p + run;
    endPoint = towardsPlusX ? p + run : p - run;
}

void CarOnCross::FixedUpdate() {
    if (GameState::isFrozen()) return;
    engine::Object& car = GetObject();
    if (MoveTargetPos(&car, endPoint, kSpeed)) car.SetPosition(startPoint);
}

}  // namespace game
