#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

// What the park asks of a money pile: bills flying in from a point, and the pile's set-up and tip.
// The park's piles implement it; a path or facility without one takes its money at once.
class MoneyPile : public engine::Component {
public:
    // Launches `bills` bills (a VIP's `bulk` counts more) from a world point towards the pile; `done`
    // runs once, after the last bill has been launched.
    virtual void FlyToHub(const glm::vec3& from, int bills, bool bulk, std::function<void()> done) = 0;
    // Ties the pile to its facility (-1 for the gate pile).
    virtual void SetInit(int hubIdx) = 0;
    virtual void ShowTip() = 0;
};

}  // namespace game
