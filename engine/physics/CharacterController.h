#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule that walks: Move slides it along what it hits (triggers aside) and SimpleMove adds
// gravity to a horizontal speed. Setting the transform teleports it; overlaps see the new place at
// the next step.
class CharacterController : public Collider {
public:
    enum Flags { None = 0, Sides = 1, Above = 2, Below = 4 };

    static void Reflect(FieldRegistrar<CharacterController>& r);
    CharacterController();
    ~CharacterController() override;
    float Radius() const { return radius_; }
    float Height() const { return height_; }
    void SetDimensions(float radius, float height);

    // Moves by `motion` now; returns which sides were touched (Flags).
    int Move(const glm::vec3& motion);
    // Walks at `speed` (its y ignored) for this frame's time, falling under gravity; true when grounded.
    bool SimpleMove(const glm::vec3& speed);
    bool IsGrounded() const { return grounded_; }
    const glm::vec3& Velocity() const { return velocity_; }

    ColliderBounds LocalBounds() const override;
    std::unique_ptr<btCollisionShape> MakeShape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    float fallSpeed_ = 0.0f;
    bool grounded_ = false;
    glm::vec3 velocity_{0.0f};
    std::unique_ptr<btCollisionShape> sweepShape_;
};

}  // namespace engine
