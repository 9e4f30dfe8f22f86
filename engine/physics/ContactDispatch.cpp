/*
 * Compares the touching pairs of two successive steps and calls the matching hooks. Gather fills
 * current_ from Bullet's manifolds, sorted and without duplicates; Dispatch merges it with
 * previous_ into events_, delivers each event to both sides and swaps the lists. Gather must
 * therefore run before each Dispatch, or old pairs would be compared again. Hooks can change the
 * world during delivery, so entries are checked by index and generation before use.
 */
#include "engine/physics/ContactDispatch.h"

#include <algorithm>

#include "engine/physics/PhysicsEntry.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {
constexpr float kTouching = 0.01f;
}  // namespace

enum class ContactDispatch::EventKind : std::uint8_t { Enter, Stay, Exit, Collision };

// Two entries in contact, with the lower index in a so that a pair looks the same whatever order
// Bullet reports. The generations tell a reused index from its former holder.
struct ContactDispatch::Pair {
    int a = 0, b = 0;
    std::uint32_t genA = 0, genB = 0;
    bool trigger = false;
    int contactCount = 0;
    std::array<ContactPoint, 4> contacts{};  // as seen from a

    bool SameAs(const Pair& o) const { return a == o.a && b == o.b && genA == o.genA && genB == o.genB; }
    // The trigger flag is left out, so a pair that turns from trigger to solid still matches
    // itself in the previous step.
    bool operator<(const Pair& o) const {
        if (a != o.a) return a < o.a;
        if (genA != o.genA) return genA < o.genA;
        if (b != o.b) return b < o.b;
        return genB < o.genB;
    }
};

struct ContactDispatch::Event {
    EventKind kind;
    // Exits store -1 - j: index 0 becomes -1 and 3 becomes -4, and the same formula turns them
    // back.
    int pair;  // index into current_ (previous_ for exits)
};

ContactDispatch::ContactDispatch() {
    previous_.reserve(256);
    current_.reserve(256);
    events_.reserve(256);
}

// Defined here because Pair and Event are complete only in this file.
ContactDispatch::~ContactDispatch() = default;

void ContactDispatch::Gather(const btCollisionDispatcher& dispatcher, const std::vector<PhysicsEntry>& entries) {
    current_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        // The user index of each Bullet body is its position in entries.
        int a = m->getBody0()->getUserIndex(), b = m->getBody1()->getUserIndex();
        const PhysicsEntry& ea = entries[a];
        const PhysicsEntry& eb = entries[b];
        if (!ea.collider || !eb.collider) continue;
        Pair p;
        const bool swap = b < a;
        p.a = swap ? b : a;
        p.b = swap ? a : b;
        p.genA = entries[p.a].generation;
        p.genB = entries[p.b].generation;
        p.trigger = ea.collider->IsTrigger() || eb.collider->IsTrigger();
        for (int k = 0; k < n && p.contactCount < 4; ++k) {
            const btManifoldPoint& pt = m->getContactPoint(k);
            // Triggers overlap exactly; solid pairs keep touching while the solver holds them a hair apart.
            if (pt.getDistance() > (p.trigger ? 0.0f : kTouching)) continue;
            // Bullet's normal points from its body 1 to its body 0. With bodies 7 and 3, a is 3
            // and b is 7, so the normal is negated to point from b to a.
            const btVector3 normalOnB = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
            p.contacts[p.contactCount++] = {ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f),
                                            ToGlm(normalOnB), pt.getDistance()};
        }
        // A manifold whose points are all too far apart counts as no contact.
        if (p.contactCount > 0) current_.push_back(p);
    }
    // The merge in MakeEvents needs both lists in this order, and unique drops only neighbours.
    // One manifold's contacts remain per pair.
    std::sort(current_.begin(), current_.end());
    // A compound shape can give one pair several manifolds.
    current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                   current_.end());
}

// Walks both sorted lists at once. With previous pairs 1-2 and 1-3 and current pairs 1-3 and 2-4,
// 1-2 has ended, 1-3 goes on and 2-4 is new.
void ContactDispatch::MakeEvents(const std::vector<PhysicsEntry>& entries) {
    events_.clear();
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && current_[i] < previous_[j])) {
            const int at = static_cast<int>(i++);
            if (current_[at].trigger) {
                // A new trigger pair gets its first stay in the same step as its enter.
                events_.push_back({EventKind::Enter, at});
                events_.push_back({EventKind::Stay, at});
            } else {
                events_.push_back({EventKind::Collision, at});
            }
        } else if (i == current_.size() || previous_[j] < current_[i]) {
            const Pair& gone = previous_[j];
            // Only pairs whose colliders are both still in the world report an exit.
            if (gone.trigger && EntryAlive(entries, gone.a, gone.genA) && EntryAlive(entries, gone.b, gone.genB))
                events_.push_back({EventKind::Exit, -1 - static_cast<int>(j)});
            ++j;
        } else {
            // The pair touches in both steps. Solid both times gives no event; a trigger turned
            // solid gives a collision without an exit, and a solid turned trigger gives enter and
            // stay.
            const int at = static_cast<int>(i);
            const bool was = previous_[j].trigger, is = current_[i].trigger;
            if (is && !was) events_.push_back({EventKind::Enter, at});
            if (is) events_.push_back({EventKind::Stay, at});
            if (!is && was) events_.push_back({EventKind::Collision, at});
            ++i;
            ++j;
        }
    }
}

void ContactDispatch::Dispatch(const std::vector<PhysicsEntry>& entries) {
    MakeEvents(entries);
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event ev = events_[i];
        const Pair& p = ev.pair >= 0 ? current_[ev.pair] : previous_[-1 - ev.pair];
        // A hook may have switched off either collider meanwhile.
        if (!EntryAlive(entries, p.a, p.genA) || !EntryAlive(entries, p.b, p.genB)) continue;
        Deliver(entries, ev, true);
        // The first side's hooks may have removed a collider, so the pair is checked again before
        // the second side hears of it.
        if (!EntryAlive(entries, p.a, p.genA) || !EntryAlive(entries, p.b, p.genB)) continue;
        Deliver(entries, ev, false);
    }
    // This step's pairs become the previous ones, and both buffers keep their capacity; the next
    // Gather clears current_.
    std::swap(previous_, current_);
}

// Tells one side of a pair about the other. The contacts point into flipped_, which the next
// collision delivery overwrites, so a hook must copy what it wants to keep.
void ContactDispatch::Deliver(const std::vector<PhysicsEntry>& entries, const Event& ev, bool toA) {
    const Pair& p = ev.pair >= 0 ? current_[ev.pair] : previous_[-1 - ev.pair];
    const PhysicsEntry& self = entries[toA ? p.a : p.b];
    const PhysicsEntry& other = entries[toA ? p.b : p.a];
    Collider& otherCollider = *other.collider;
    Collision collision;
    if (ev.kind == EventKind::Collision) {
        collision.collider = &otherCollider;
        collision.rigidbody = other.body.Get();
        auto velocity = [](const PhysicsEntry& e) {
            // Entries that are not rigid bodies count as still; a receiver moving at (0, -3, 0)
            // against one gives (0, -3, 0).
            const btRigidBody* rb = btRigidBody::upcast(e.co.get());
            return rb ? ToGlm(rb->getLinearVelocity()) : glm::vec3(0.0f);
        };
        collision.relativeVelocity = velocity(self) - velocity(other);
        for (int k = 0; k < p.contactCount; ++k) {
            flipped_[k] = p.contacts[k];
            // Stored normals point from b towards a.
            if (!toA) flipped_[k].normal = -flipped_[k].normal;
        }
        collision.contacts = std::span<const ContactPoint>(flipped_.data(), static_cast<std::size_t>(p.contactCount));
    }
    Handle<Object> first = self.object;
    Rigidbody* bodyHere = self.body.Get();
    // The body's object is told as well when it is an ancestor; if it is the collider's own object
    // this stays null, so no component is called twice.
    Handle<Object> second = bodyHere && &bodyHere->GetObject() != self.object ? &bodyHere->GetObject() : nullptr;
    Handle<Collider> otherHandle = &otherCollider;
    for (Object* target : {first.Get(), second.Get()}) {
        if (!target) continue;
        const auto& components = target->Components();
        // The size is read again on each pass because a hook may change the component list, and
        // the loop ends once the other collider's handle is empty.
        for (std::size_t c = 0; c < components.size() && otherHandle; ++c) {
            Component& comp = *components[c];
            if (comp.IsDestroying()) continue;
            switch (ev.kind) {
                case EventKind::Enter: comp.OnTriggerEnter(*otherHandle); break;
                case EventKind::Stay: comp.OnTriggerStay(*otherHandle); break;
                case EventKind::Exit: comp.OnTriggerExit(*otherHandle); break;
                case EventKind::Collision: comp.OnCollisionEnter(collision); break;
            }
        }
    }
}

}  // namespace engine
