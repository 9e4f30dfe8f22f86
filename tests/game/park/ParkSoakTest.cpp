/*
 * Runs the whole park under full load and samples it once per simulated second. Each sample
 * collects the live tourists, tops the crowd up by at most one, and compares every tourist's
 * situation with the one noted a second earlier. It then checks the saved people count and the
 * ownership of the queues before the next second is stepped. At the end, totals show that the
 * crowd really turned over and stayed large.
 */
#include <map>
#include <tuple>

#include "engine/time/Time.h"
#include "game/core/GameConstants.h"
#include "tests/game/park/WholeParkFixture.h"

namespace game {
namespace {

using ParkSoak = testing::WholePark;

// A hundred visitors cycle through every open facility with a server on every pad for ten minutes:
// nobody hangs in one state, the saved count matches the crowd, and every queue entry is owned.
TEST_F(ParkSoak, AHundredTouristsCycleForTenMinutesWithoutStalling) {
    StartPark();
    OpenEverySlot();
    ServeEveryPad();
    constexpr double kFrameTime = 1.0 / 30.0;
    struct Seen {
        std::tuple<TouristState, SlotPath*, int, engine::Object*> what;
        double since;
    };
    std::map<Tourist*, Seen> seen;
    double longest = 0;
    double liveSum = 0;
    for (int second = 0; second < 600; ++second) {
        std::vector<Tourist*> live;
        for (Tourist* t : world().FindAll<Tourist>(true))
            if (!t->GetObject().IsDestroying() && t->State() != TouristState::Leave) live.push_back(t);
        // Buses bring a passenger a second until the park holds a hundred, and top it up as visitors leave.
        if (live.size() < static_cast<std::size_t>(GameConstants::maxParkPeople)) live.push_back(Deliver());
        liveSum += static_cast<double>(live.size());
        const double now = engine::Time::UnscaledTime();
        int leaving = 0;
        std::map<Tourist*, Seen> next;
        for (Tourist* t : live) {
            // A tourist sent home is counted out at once but is still alive while walking to the
            // exit. With 100 live and 3 on the leave path, the profile must say 97.
            if (t->CurrentPath() == park->leaveNode.Get()) ++leaving;
            auto what = std::make_tuple(t->State(), t->CurrentPath(), t->queneOrder, t->GetObject().Parent());
            auto old = seen.find(t);
            // The time carries over only while state, path, queue order and parent are all
            // unchanged; a change in one of them restarts it. Moving up one place in a queue
            // therefore counts as progress.
            const double since = old != seen.end() && old->second.what == what ? old->second.since : now;
            longest = std::max(longest, now - since);
            EXPECT_LT(now - since, 60.0) << t->GetObject().Name() << " in state " << static_cast<int>(t->State()) << " on "
                                         << (t->CurrentPath() ? t->CurrentPath()->GetObject().Name() : "nothing") << " at "
                                         << t->GetObject().Position().x << ", " << t->GetObject().Position().z
                                         << (t->CheckStop() ? " stopped" : " walking");
            next[t] = {what, since};
        }
        // Keeps only this second's tourists, so pointers to removed ones are not carried along.
        seen.swap(next);
        EXPECT_EQ(profile().PeopleCount(), static_cast<int>(live.size()) - leaving) << "at " << second << " s";
        for (Facility* f : facilities)
            for (auto& slot : f->slotQuenes) {
                SlotPath* path = slot->slot->slotPath.Get();
                for (std::size_t k = 0; k < path->queue.size(); ++k) {
                    Tourist* owner = path->queue[k].Get();
                    // An empty place is allowed; only occupied ones must point to a tourist who is
                    // on this very path.
                    if (!owner) continue;
                    EXPECT_FALSE(owner->GetObject().IsDestroying());
                    EXPECT_EQ(owner->CurrentPath(), path);
                    // The head of the queue is exempt from the order check.
                    if (k > 0) EXPECT_EQ(owner->queneOrder, static_cast<int>(k));
                }
            }
        // Stops at the first bad second, so that one stall does not repeat its message for the
        // rest of the run.
        if (HasFailure()) break;
        RunFor(1.0, kFrameTime);
    }
    EXPECT_GT(delivered, 200) << "visitors rode, left and were replaced";
    // Filling by one a second to 100 and staying there would average about 91.8, so 70 leaves room
    // for gaps while leavers are replaced.
    EXPECT_GT(liveSum / 600.0, 70.0) << "the park filled in its first hundred seconds and stayed full";
    RecordProperty("longest_in_one_state", std::to_string(longest));
    RecordProperty("delivered", delivered);
}

}  // namespace
}  // namespace game
