#pragma once
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace game::testing {

// Watches the hazards of one group for a scripted driver: where each trap collider stands across the
// road and how fast it moves, so the driver can tell whether the bus's corridor stays clear for the
// next few seconds. Positions are read in the group's frame, whose x runs across the road.
class CorridorWatch {
public:
    static constexpr float kHalfWidth = 1.6f;  // half a bus and a little room
    static constexpr float kHeight = 5.0f;     // the tallest bus
    static constexpr float kReach = 8.0f;      // how far along the road the group's hazards count

    explicit CorridorWatch(engine::Object* group);
    // Reads every collider once a frame; frameSeconds is the time since the last read.
    void Sample(float frameSeconds);
    bool BlockedNow() const { return BlockedWithin(0.0f); }
    // Whether a collider is in the corridor now or, moving as it moves now, within that many seconds.
    bool BlockedWithin(float seconds) const;

private:
    struct Track {
        engine::Handle<engine::Collider> collider;
        float lo = 0, hi = 0, bottom = 0, z = 0;  // x extent, lowest point, distance along the road
        float vx = 0, vy = 0;
        bool seen = false;
    };

    engine::Handle<engine::Object> group;
    std::vector<Track> tracks;
};

}  // namespace game::testing
