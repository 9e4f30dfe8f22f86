#pragma once
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace engine {
class Text;
}

namespace game {

// A debug label: shows the attribution service's log on the text of its own object.
class Test : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Text> logText;
    std::size_t shownLength = static_cast<std::size_t>(-1);  // none shown yet
};

}  // namespace game
