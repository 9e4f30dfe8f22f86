#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"

class btCollisionDispatcher;

namespace engine {

struct PhysicsEntry;

// Turns a step's contacts into hooks: the touching pairs of this step against the last one's give
// trigger enter, stay and exit and collision enter, called on the components of both objects.
class ContactDispatch {
public:
    ContactDispatch();
    ~ContactDispatch();

    // The pairs touching after this step.
    void Gather(const btCollisionDispatcher& dispatcher, const std::vector<PhysicsEntry>& entries);
    // Calls the hooks of what began, stays and ended, then keeps this step's pairs for the next.
    void Dispatch(const std::vector<PhysicsEntry>& entries);

private:
    enum class EventKind : std::uint8_t;
    struct Pair;
    struct Event;

    void MakeEvents(const std::vector<PhysicsEntry>& entries);
    void Deliver(const std::vector<PhysicsEntry>& entries, const Event& ev, bool toA);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<Event> events_;
    std::array<ContactPoint, 4> flipped_{};
};

}  // namespace engine
