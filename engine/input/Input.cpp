/*
 * Forwards static queries to the InputSystem service of the engine. Pointer and touch state
 * changes only when that system runs, while IsPointerOverUI asks the installed test on each call.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {
InputSystem& System() { return Engine::Get().Service<InputSystem>(); }
}  // namespace

bool Input::PointerDown() { return System().PointerDown(); }
bool Input::PointerUp() { return System().PointerUp(); }
bool Input::PointerHeld() { return System().PointerHeld(); }
glm::vec2 Input::PointerPosition() { return System().PointerPosition(); }
int Input::TouchCount() { return static_cast<int>(System().Touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& touches = System().Touches();
    // With two touches, indices 0 and 1 are valid; the fallback touch spares callers a crash.
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("touch {} asked for, {} on the screen", index, touches.size());
        return Touch{0, {0, 0}, {0, 0}, TouchPhase::Ended};
    }
    return touches[index];
}

bool Input::IsPointerOverUI() { return System().IsPointerOverUI(); }

}  // namespace engine
