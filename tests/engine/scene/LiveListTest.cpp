#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/scene/LiveList.h"

namespace {

struct Member {
    int slot = -1;
};

bool Holds(const engine::LiveList<Member>& list, const Member& m) {
    const auto& items = list.Items();
    return std::find(items.begin(), items.end(), &m) != items.end();
}

// Removal moves the last member into the gap: every member's slot must still point at itself.
TEST(LiveListTest, SlotsFollowMembersThroughRemovals) {
    engine::LiveList<Member> list;
    std::array<Member, 4> m;
    for (Member& x : m) list.Add(&x, x.slot);
    list.Add(&m[1], m[1].slot);  // joining twice does nothing
    EXPECT_EQ(list.Size(), 4u);

    list.Remove(m[0].slot);
    list.Remove(m[0].slot);  // leaving twice does nothing
    EXPECT_EQ(m[0].slot, -1);
    EXPECT_FALSE(Holds(list, m[0]));
    for (int i = 1; i < 4; ++i) {
        ASSERT_GE(m[i].slot, 0);
        EXPECT_EQ(list.Items()[static_cast<std::size_t>(m[i].slot)], &m[i]);
    }

    // A walk from the back may remove the member it is on.
    for (std::size_t i = list.Size(); i-- > 0;) list.Remove(list.Items()[i]->slot);
    EXPECT_TRUE(list.Empty());
    for (const Member& x : m) EXPECT_EQ(x.slot, -1);

    list.Add(&m[2], m[2].slot);
    EXPECT_EQ(m[2].slot, 0);
    EXPECT_TRUE(Holds(list, m[2]));
}

// Kept order: a leaver leaves a hole, so a walk from the front may remove anyone; Compact closes the
// holes in joining order, the slots following.
TEST(LiveListTest, KeptOrderLeavesHolesThatCompactClosesInJoiningOrder) {
    engine::LiveList<Member, engine::LiveOrder::Kept> list;
    std::array<Member, 4> m;
    for (Member& x : m) list.Add(&x, x.slot);
    list.Remove(m[1].slot);
    list.Remove(m[1].slot);  // leaving twice does nothing
    EXPECT_EQ(list.Size(), 4u);
    EXPECT_EQ(list.Items()[1], nullptr);
    EXPECT_EQ(list.Items()[3], &m[3]);

    list.Remove(m[0].slot);
    list.Compact();
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Items()[0], &m[2]);
    EXPECT_EQ(list.Items()[1], &m[3]);
    EXPECT_EQ(m[2].slot, 0);
    EXPECT_EQ(m[3].slot, 1);
    EXPECT_EQ(m[0].slot, -1);

    list.Add(&m[0], m[0].slot);  // a rejoining member goes to the end
    EXPECT_EQ(list.Items()[2], &m[0]);
    EXPECT_EQ(m[0].slot, 2);
}

}  // namespace
