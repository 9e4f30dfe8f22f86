#pragma once
#include <optional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/resources/Reflect.h"

namespace game {

class PeopleControl;

// One bus stop: when the bus drives into its volume the door opens and the waiting people board;
// once the bus has gone the door closes, the stragglers walk back and, 3 s later, go back to the pool.
class ColliderLogic : public engine::Component {
public:
    static constexpr const char* kBusName = "currentBus";
    static constexpr float kStayHold = 0.2f;
    static constexpr float kDisappearDelay = 3.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The bus has left: close the door and send back whoever did not board.
    void MoveStartPos();
    // The bus is at the stop: send the waiting people to board it, once a visit.
    void MoveEndPos(engine::Object* bus);

    // None once the people have gone back to the pool; an entry is cleared once its person boarded.
    std::optional<std::vector<engine::Handle<PeopleControl>>> peoples;
    engine::Handle<engine::Object> tran;
    float disappearTimer = kDisappearDelay;
    bool isDisapper = false;
    bool busAtStop = false;
    bool doorOpen = false;
    float stayTimer = 0.0f;
    float boardDelay = 0.0f;
    engine::Handle<engine::Animator> busAnimator;

private:
    // Hides each waiting person that has not boarded and returns it to the pool; the list goes.
    void ReturnPeople();
};

}  // namespace game
