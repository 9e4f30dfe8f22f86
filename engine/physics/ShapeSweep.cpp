/*
 * Finds the nearest solid collider on a straight path by testing each entry itself instead of
 * asking the Bullet world. Cheap filters run first, then a box around the whole path, then the
 * exact shape or ray test, whose callback keeps the closest hit so far.
 */
#include "engine/physics/ShapeSweep.h"

#include "engine/physics/PhysicsEntry.h"

namespace engine {

bool SweepEntries(const std::vector<PhysicsEntry>& entries, std::uint32_t meets, const btConvexShape* shape,
                  const glm::vec3& from, const glm::vec3& to, const Object& ignore, Physics::SweepHit& hit) {
    const btTransform start(btQuaternion::getIdentity(), ToBt(from));
    const btTransform end(btQuaternion::getIdentity(), ToBt(to));
    // This box must cover the path from start to end, since an entry outside it is never tested
    // exactly. A shape adds its own extent at both ends; a ray needs just the two points.
    btVector3 sweptMin = start.getOrigin(), sweptMax = start.getOrigin();
    if (shape) {
        btVector3 endMin, endMax;
        shape->getAabb(start, sweptMin, sweptMax);
        shape->getAabb(end, endMin, endMax);
        sweptMin.setMin(endMin);
        sweptMax.setMax(endMax);
    } else {
        sweptMin.setMin(end.getOrigin());
        sweptMax.setMax(end.getOrigin());
    }
    btCollisionWorld::ClosestConvexResultCallback sweep(start.getOrigin(), end.getOrigin());
    btCollisionWorld::ClosestRayResultCallback ray(start.getOrigin(), end.getOrigin());
    // Our own list with a bounds test beats the broadphase's ray walk, which visits every collider.
    for (const PhysicsEntry& e : entries) {
        if (!e.live || !e.collider || !e.inWorld || e.collider->IsTrigger()) continue;
        // The body's second user index is its layer: with meets = 5 (binary 101), layers 0 and 2
        // pass and layer 1 is skipped.
        if (!((meets >> e.co->getUserIndex2()) & 1u)) continue;
        const btBroadphaseProxy* proxy = e.co->getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, sweptMin, sweptMax)) continue;
        if (e.object->IsChildOf(&ignore)) continue;
        if (shape)
            btCollisionWorld::objectQuerySingle(shape, start, end, e.co.get(), e.co->getCollisionShape(),
                                                e.co->getWorldTransform(), sweep, 0.0f);
        else
            btCollisionWorld::rayTestSingle(start, end, e.co.get(), e.co->getCollisionShape(), e.co->getWorldTransform(),
                                            ray);
    }
    // On a miss `hit` keeps whatever the caller had in it.
    if (!(shape ? sweep.hasHit() : ray.hasHit())) return false;
    // The fraction runs along the path: 0.25 on a way from x = 0 to x = 10 means x = 2.5.
    hit.fraction = shape ? sweep.m_closestHitFraction : ray.m_closestHitFraction;
    hit.normal = ToGlm(shape ? sweep.m_hitNormalWorld : ray.m_hitNormalWorld);
    return true;
}

}  // namespace engine
