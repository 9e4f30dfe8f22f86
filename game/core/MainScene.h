#pragma once
#include "engine/scene/Component.h"

namespace game {

// The main scene's registry of user-interface panels, which the game's objects reach through the
// game manager's UI. Registering is one of the six registrations that start the game.
class MainScene : public engine::Component {
public:
    void Awake() override;
};

}  // namespace game
