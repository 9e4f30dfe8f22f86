/*
 * Makes its collider a trigger volume and, when the object named currentBus enters, sets isStartUp
 * on whatever Hazard returns, a lookup that derived classes can replace.
 */
#include "game/road/TriggerTrap.h"

#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "game/road/TrapBase.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TriggerTrap);

void TriggerTrap::Reflect(engine::FieldRegistrar<TriggerTrap>& r) { r.Field("triggered", &TriggerTrap::triggered); }

void TriggerTrap::Start() {
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

void TriggerTrap::OnTriggerEnter(engine::Collider& other) {
    if (triggered || other.GetObject().Name() != "currentBus") return;
    // Set before the hazard is looked up, so a volume without one warns a single time.
    triggered = true;
    if (TrapBase* hazard = Hazard())
        hazard->isStartUp = true;
    else
        engine::Log::Warning("{}: a trap trigger without a hazard to wake", GetObject().Name());
}

TrapBase* TriggerTrap::Hazard() const { return GetObject().GetComponentInParent<TrapBase>(); }

}  // namespace game
