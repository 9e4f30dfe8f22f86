#pragma once
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace game {

// Turns a rotor (the second child of its first child) a degree each fixed step.
class WindMill : public engine::Component {
public:
    static void Reflect(engine::FieldRegistrar<WindMill>& r);

    void Start() override;
    void FixedUpdate() override;

    engine::Handle<engine::Object> rotor;
};

}  // namespace game
