#pragma once
#include "engine/resources/Reflect.h"

namespace game {

// The scene "Init": routes on to "Main" behind the loading page.
class InitScene : public engine::Component {
public:
    static constexpr const char* mainScene = "Main";

    void Awake() override;
};

}  // namespace game
