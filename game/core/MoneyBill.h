#pragma once
#include "engine/scene/Component.h"

namespace game {

// Tells the bill pool when its bill has been hidden, so taking a bill never searches every bill made.
class MoneyBill : public engine::Component {
public:
    int index = 0;  // the bill's place in creation order
    void OnDisable() override;
};

}  // namespace game
