/*
 * Records the physics hooks an object receives as lines of text in a list the test owns, so that
 * tests can check which hooks came and in what order. Several journals may share one list.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace engine::testing {

// Writes every trigger and collision hook its object receives as "<fixed step> <hook> <other>".
class ContactJournal : public Component {
public:
    // Not owned. It must be set before the first hook arrives, because Note writes through it
    // unchecked, and it must outlive the journal's use.
    std::vector<std::string>* lines = nullptr;
    std::vector<Collision> collisions;
    std::vector<ContactPoint> firstContacts;

    void Note(const char* hook, const Collider& other) {
        lines->push_back(std::to_string(Step()) + " " + GetObject().Name() + " " + hook + " " +
                         other.GetObject().Name());
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Note("collision", *c.collider);
        // Keeps one contact per collision; a collision without contact points adds none.
        if (c.ContactCount() > 0) firstContacts.push_back(c.GetContact(0));
    }
    static long Step() { return static_cast<long>(Engine::Get().GetClock().fixedStepCount); }
};

}  // namespace engine::testing
