#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"

namespace game {

// Walks one road person: back to its waiting place, to a bus door and on to a seat, or off the bus to
// a point. Each walk steps once per fixed step and ends within 0.1 of its goal.
class PeopleControl : public engine::Component {
public:
    using Arrived = std::function<void(engine::Object* person)>;

    static constexpr float kArrivalRadius = 0.1f;

    // The person made last (weak: none once it is gone).
    static PeopleControl* instance() { return last.Get(); }

    // Each walk replaces the one under way.
    // Walks back to startPos at a third of the walking speed.
    void StartMove();
    // Runs to the bus's "Getoff" point, boards, and walks to a seat inside its "Sits" box.
    void StartMove(engine::Object* bus);
    // Walks to the point, then hangs under it and calls back with its own node. door plays no part.
    void StartMovePos(engine::Object* point, engine::Object* door, Arrived callback);
    // Stops every walk, unless the person has boarded.
    void StopMove();

    void Awake() override;
    void OnEnable() override;

    engine::Handle<engine::Animator> animator;
    bool isSuccess = false;
    glm::vec3 startPos{0.0f};
    engine::Handle<engine::Object> seatArea;
    float walkSpeed = 8.0f;

private:
    enum class Space { World, Local };

    // Moves one fixed step towards the goal, never past it; true once within the arrival radius.
    bool StepTowards(const glm::vec3& goal, float speed, Space space);
    void SetSpeed(float value);
    glm::vec3 RandomSeatPoint(const glm::vec3& size) const;

    engine::Routine WalkBackRoutine();
    engine::Routine BoardBusRoutine(engine::Handle<engine::Object> bus);
    engine::Routine SitDownRoutine();
    engine::Routine WalkToPointRoutine(engine::Handle<engine::Object> point, Arrived callback);

    static engine::Handle<PeopleControl> last;
};

}  // namespace game
