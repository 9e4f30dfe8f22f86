/*
 * Measures each trap collider's extent and speed in the group's frame, then predicts whether it
 * will enter the bus's corridor. Sample has to run every frame, since speeds come from the
 * difference between two readings and BlockedWithin works only on what was stored last.
 */
#include "tests/game/road/support/CorridorWatch.h"

#include <algorithm>
#include <cmath>

namespace game::testing {

CorridorWatch::CorridorWatch(engine::Object* g) : group(g) {
    for (auto* collider : g->GetComponentsInChildren<engine::Collider>(true))
        if (collider->GetObject().CompareTag("Trap")) tracks.push_back({collider});
}

void CorridorWatch::Sample(float frameSeconds) {
    const engine::Object* g = group.Get();
    if (!g) return;
    for (Track& t : tracks) {
        engine::Collider* c = t.collider.Get();
        if (!c || !c->GetObject().ActiveInHierarchy() || !c->GetObject().CompareTag("Trap")) {
            // Keeps BlockedWithin from using a stale place, and the next reading from measuring a
            // speed across the gap.
            t.seen = false;
            continue;
        }
        const auto box = c->LocalBounds();
        float lo = 1e9f, hi = -1e9f, bottom = 1e9f, z = 0;
        // The bits of k pick the signs of the eight box corners; averaging their z gives the
        // centre.
        for (int k = 0; k < 8; ++k) {
            const glm::vec3 sign((k & 1) ? 1 : -1, (k & 2) ? 1 : -1, (k & 4) ? 1 : -1);
            const glm::vec3 p = g->InverseTransformPoint(c->GetObject().TransformPoint(box.center + sign * box.halfExtents));
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            bottom = std::min(bottom, p.y);
            z += p.z / 8.0f;
        }
        // A jump back to the start of a run is not a speed.
        if (t.seen && frameSeconds > 0 && std::abs(lo - t.lo) < 10.0f) {
            t.vx = (lo - t.lo) / frameSeconds;
            t.vy = (bottom - t.bottom) / frameSeconds;
        }
        t.lo = lo, t.hi = hi, t.bottom = bottom, t.z = z, t.seen = true;
    }
}

bool CorridorWatch::BlockedWithin(float seconds) const {
    for (const Track& t : tracks) {
        if (!t.seen || std::abs(t.z) > kReach) continue;
        // The extent is stretched along the motion: lo 5, hi 7 and vx -2 over 3 s give -1 to 7,
        // which overlaps the corridor.
        const float dx = t.vx * seconds, dy = t.vy * seconds;
        const float lo = t.lo + std::min(0.0f, dx), hi = t.hi + std::max(0.0f, dx);
        const float bottom = t.bottom + std::min(0.0f, dy);
        if (hi >= -kHalfWidth && lo <= kHalfWidth && bottom < kHeight) return true;
    }
    return false;
}

}  // namespace game::testing
