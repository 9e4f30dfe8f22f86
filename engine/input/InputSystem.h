#pragma once
#include <glm/vec2.hpp>

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Touch.h"

namespace engine {

// The pointer and the touches, sampled once a frame at Stage::Input from the events fed in since
// the last frame: the desktop frontend feeds real mouse and touch events, tests feed their own.
// A mouse held down is one touch (finger 0). The pointer is the first contact on the screen, mouse
// or finger: its down edge comes when the first contact begins, its up edge when the last one ends.
//
// A contact that begins and ends between two frames still shows both: Began (and the pointer's down
// edge) in one frame, Ended (and the up edge) in the next.
class InputSystem : public Subsystem {
public:
    explicit InputSystem(Engine& engine);

    // --- events, fed between frames; positions in pixels from the bottom-left, y up ---
    void MouseMove(glm::vec2 position);
    void MouseDown(glm::vec2 position);
    void MouseUp(glm::vec2 position);
    void TouchBegin(int fingerId, glm::vec2 position);
    void TouchMove(int fingerId, glm::vec2 position);
    void TouchEnd(int fingerId, glm::vec2 position);
    void TouchCancel(int fingerId);

    void Run(Stage stage) override;

    // --- this frame's state ---
    bool PointerDown() const { return pointerDown_; }
    bool PointerUp() const { return pointerUp_; }
    bool PointerHeld() const { return pointerHeld_; }
    glm::vec2 PointerPosition() const { return pointerPosition_; }
    const std::vector<Touch>& Touches() const { return touches_; }

    // Whether the pointer is over a UI element that takes clicks; the UI installs the test.
    bool IsPointerOverUI() const { return overUi_ && overUi_(pointerPosition_); }
    void SetOverUiTest(std::function<bool(glm::vec2)> test) { overUi_ = std::move(test); }

private:
    enum class EventKind { Move, Down, Up, Cancel };
    struct Event {
        EventKind kind;
        bool mouse;
        int id;
        glm::vec2 position;
    };
    struct Contact {
        bool mouse;
        int id;
        glm::vec2 position;
        glm::vec2 sampled;  // position at the last frame
        bool began = true;  // not yet reported
        bool ended = false;
        bool canceled = false;
    };

    void Push(EventKind kind, bool mouse, int id, glm::vec2 position) { events_.push_back({kind, mouse, id, position}); }
    Contact* Find(bool mouse, int id);
    // Applies one event; false when it must wait for the next frame.
    bool Apply(const Event& e);

    std::vector<Event> events_;
    std::vector<Event> deferred_;
    std::vector<Contact> contacts_;
    std::vector<Touch> touches_;
    glm::vec2 pointerPosition_{0.0f};
    bool pointerDown_ = false;
    bool pointerUp_ = false;
    bool pointerHeld_ = false;
    std::function<bool(glm::vec2)> overUi_;
};

}  // namespace engine
