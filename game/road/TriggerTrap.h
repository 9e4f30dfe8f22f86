#pragma once
#include "engine/resources/Reflect.h"

namespace game {

class TrapBase;

// A volume inside a hazard that wakes it the first time the bus drives in.
class TriggerTrap : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<TriggerTrap>& r);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool triggered = false;

protected:
    // The hazard this volume wakes: the nearest one on this object or above.
    virtual TrapBase* Hazard() const;
};

}  // namespace game
