/*
 * Queues mouse and touch events as they arrive and turns them into one consistent state per frame.
 * Run applies the queue to the contacts through Apply, holds back events that would hide a phase,
 * then derives the touches and the pointer edges from the contacts.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {

InputSystem::InputSystem(Engine& engine) { engine.RunAt(Stage::Input, this); }

void InputSystem::MouseMove(glm::vec2 p) { Push(EventKind::Move, true, 0, p); }
void InputSystem::MouseDown(glm::vec2 p) { Push(EventKind::Down, true, 0, p); }
void InputSystem::MouseUp(glm::vec2 p) { Push(EventKind::Up, true, 0, p); }
void InputSystem::TouchBegin(int id, glm::vec2 p) { Push(EventKind::Down, false, id, p); }
void InputSystem::TouchMove(int id, glm::vec2 p) { Push(EventKind::Move, false, id, p); }
void InputSystem::TouchEnd(int id, glm::vec2 p) { Push(EventKind::Up, false, id, p); }
void InputSystem::TouchCancel(int id) { Push(EventKind::Cancel, false, id, glm::vec2(0.0f)); }

InputSystem::Contact* InputSystem::Find(bool mouse, int id) {
    // The mouse flag is part of the key, so the mouse and finger 0 stay separate contacts though
    // both have id 0.
    for (auto& c : contacts_)
        if (c.mouse == mouse && c.id == id) return &c;
    return nullptr;
}

bool InputSystem::Apply(const Event& e) {
    Contact* c = Find(e.mouse, e.id);
    switch (e.kind) {
        case EventKind::Down:
            if (!c) {
                contacts_.push_back({e.mouse, e.id, e.position, e.position});
                return true;
            }
            // Waiting lets the ended touch be reported before the new one begins.
            if (c->ended) return false;  // lifted and pressed again since the last frame
            c->position = e.position;    // a repeated press of a held contact is a move
            return true;
        case EventKind::Move:
            if (c && !c->ended) c->position = e.position;
            if (!c && e.mouse) pointerPosition_ = e.position;  // hovering
            return true;
        case EventKind::Up:
        case EventKind::Cancel:
            if (!c || c->ended) return true;
            // A tap within one frame gives Began now; the Up waits in deferred_ and gives Ended in
            // the next frame.
            if (c->began) return false;  // let Began show for a frame first
            if (e.kind == EventKind::Up) c->position = e.position;
            c->ended = true;
            c->canceled = e.kind == EventKind::Cancel;
            return true;
    }
    return true;
}

void InputSystem::Run(Stage) {
    // Contacts that reported their end last frame are gone.
    std::erase_if(contacts_, [](const Contact& c) { return c.ended && !c.began; });
    for (auto& c : contacts_) c.began = false;
    const bool wasHeld = !contacts_.empty();

    // Feed this frame's events in order; once one of a contact's events waits, the rest wait too.
    std::vector<Event> events;
    // Older waiting events go ahead of the new ones, and deferred_ is left empty to collect again.
    events.swap(deferred_);
    events.insert(events.end(), events_.begin(), events_.end());
    events_.clear();
    for (const Event& e : events) {
        // Keeps each contact's events in order: Down, Up, Down in one frame plays out over three
        // as Began, Ended, Began.
        const bool blocked = std::any_of(deferred_.begin(), deferred_.end(),
                                         [&](const Event& d) { return d.mouse == e.mouse && d.id == e.id; });
        if (blocked || !Apply(e)) deferred_.push_back(e);
    }
    touches_.clear();
    for (auto& c : contacts_) {
        Touch t;
        t.fingerId = c.mouse ? 0 : c.id;
        t.position = c.position;
        if (c.began) {
            t.phase = TouchPhase::Began;
        } else {
            t.deltaPosition = c.position - c.sampled;
            t.phase = c.ended ? (c.canceled ? TouchPhase::Canceled : TouchPhase::Ended)
                              : (t.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved);
        }
        // Also done for a contact that just began, so a move made before its first report does not
        // show up in the next delta.
        c.sampled = c.position;
        touches_.push_back(t);
    }

    const bool held = std::any_of(contacts_.begin(), contacts_.end(), [](const Contact& c) { return !c.ended; });
    pointerDown_ = !wasHeld && !contacts_.empty();
    // Must come before pointerHeld_ is updated, as it compares last frame's value with this one's.
    pointerUp_ = pointerHeld_ && !held;
    pointerHeld_ = held;
    // The front is the oldest contact. When it is removed the pointer passes to the next one; with
    // none left it keeps its last position.
    if (!contacts_.empty()) pointerPosition_ = contacts_.front().position;
}

}  // namespace engine
