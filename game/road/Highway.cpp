/*
 * Gathers the cars of one traffic lane at the start, then moves each towards endPoint every fixed
 * step and puts it back at startPoint on arrival. Start fills the list that FixedUpdate walks, so
 * a lane without its Vehicle node logs an error and moves nothing. While the game is frozen the
 * cars hold their places.
 */
#include "game/road/Highway.h"

#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "game/core/GameState.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Highway);

namespace {
constexpr float kSpeed = 6.0f;
}

void Highway::Reflect(engine::FieldRegistrar<Highway>& r) { ReflectTrap(r); }

void Highway::Start() {
    engine::Object* vehicle = GetObject().FindChild("Vehicle");
    if (!vehicle) {
        engine::Log::Error("{}: a highway lane without its \"Vehicle\" node", GetObject().Name());
        return;
    }
    if (const engine::Object* start = vehicle->FindChild("StartPos")) startPoint = start->LocalPosition();
    if (const engine::Object* end = vehicle->FindChild("EndPos")) endPoint = end->LocalPosition();
    engine::Object* firstCar = vehicle->ChildCount() > 0 ? vehicle->Child(0) : nullptr;
    engine::Object* firstModels = firstCar && firstCar->ChildCount() > 0 ? firstCar->Child(0) : nullptr;
    const int modelCount = firstModels ? firstModels->ChildCount() : 0;
    for (int i = 0; i < vehicle->ChildCount(); ++i) {
        engine::Object* car = vehicle->Child(i);
        if (!car->CompareTag("Trap")) continue;
        if (modelCount > 0 && car->ChildCount() > 0) {
            // Both ends are included, so with 4 models k runs from 0 to 3, and the loop below
            // leaves just model k active.
            const int k = engine::Random::RangeInclusive(0, modelCount - 1);
            engine::Object* models = car->Child(0);
            for (int m = 0; m < models->ChildCount(); ++m) models->Child(m)->SetActive(m == k);
        }
        cars.emplace_back(car);
    }
}

void Highway::FixedUpdate() {
    if (GameState::isFrozen()) return;
    // False means the car is within 0.1 of endPoint, which is the cue to loop it.
    for (auto& car : cars)
        if (engine::Object* c = car.Get())
            if (!MoveTargetlocalPos(c, endPoint, kSpeed)) c->SetLocalPosition(startPoint);
}

}  // namespace game
