#pragma once
#include <span>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // points away from the other collider, towards the receiver
    float separation = 0.0f;  // negative while penetrating
};

// What a collision enter tells each side: the other collider, its body and where they touch. The
// contacts live until the callback returns.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    glm::vec3 relativeVelocity{0.0f};
    std::span<const ContactPoint> contacts;

    Object& GetObject() const;
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<std::size_t>(index)]; }
    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
