#include "game/core/Test.h"

#include "engine/services/Attribution.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Test);

void Test::Start() { logText = GetComponent<engine::Text>(); }

void Test::Update() {
    engine::Text* text = logText.Get();
    // The log only grows: copy it only when it has.
    if (!text || engine::Attribution::LogLength() == shownLength) return;
    shownLength = engine::Attribution::LogLength();
    text->SetText(engine::Attribution::LogText());
}

}  // namespace game
