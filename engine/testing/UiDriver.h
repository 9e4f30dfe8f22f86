#pragma once
#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include <string_view>

#include "engine/Engine.h"

namespace engine {
class Object;
}

namespace engine::testing {

// Drives the pointer through the engine's real input and UI path, a frame at a time:
//     UiDriver ui(engine());
//     EXPECT_TRUE(ui.ClickButton("Canvas/StaffPop/close"));
//     ui.Press({100, 200}); ui.DragTo({300, 200}, 10); ui.Release();
// Positions are screen pixels from the bottom-left. Each step runs whole frames, so the game moves on.
class UiDriver {
public:
    explicit UiDriver(Engine& engine, double frameSeconds = 1.0 / 60.0) : engine_(engine), frame_(frameSeconds) {}

    // Presses and releases at the centre of the object at `path` (its first name is a root object's,
    // or else that of any active object), one frame each. Succeeds when the object's button took the
    // click; otherwise says what the click met instead.
    ::testing::AssertionResult ClickButton(std::string_view path);

    void Press(glm::vec2 position);                // down, then one frame
    void DragTo(glm::vec2 position, int frames = 1);  // equal steps, one frame each
    void Release();                                // up where the pointer is, then one frame
    void Tap(glm::vec2 position) {
        Press(position);
        Release();
    }

    // The object at a path as ClickButton finds it, or null.
    Object* FindByPath(std::string_view path) const;

private:
    Engine& engine_;
    double frame_;
    glm::vec2 position_{0.0f};
};

}  // namespace engine::testing
