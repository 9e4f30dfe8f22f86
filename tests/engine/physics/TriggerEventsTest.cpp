#include <gtest/gtest.h>

#include <algorithm>

#include "ContactJournal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using testing::ContactJournal;
using Lines = std::vector<std::string>;

// Moves its object by a fixed offset at every fixed step, before the physics step sees it.
class Slider : public Component {
public:
    glm::vec3 perStep{0.3f, 0.0f, 0.0f};
    void FixedUpdate() override { GetObject().SetPosition(GetObject().Position() + perStep); }
};

class TriggerEvents : public testing::EngineFixture {
protected:
    // A 2-wide static trigger at the origin and a kinematic unit box at `start`.
    void Build(glm::vec3 start, bool sliding) {
        trigger = Make("pad");
        trigger->AddComponent<BoxCollider>()->SetSize(glm::vec3(2.0f));
        trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
        Journal(trigger);
        box = Make("bus");
        box->SetPosition(start);
        box->AddComponent<Rigidbody>()->SetIsKinematic(true);
        box->AddComponent<BoxCollider>();
        Journal(box);
        if (sliding) box->AddComponent<Slider>();
    }
    void Journal(Object* o) { o->AddComponent<ContactJournal>()->lines = &lines; }
    // Frames of exactly one fixed step each.
    void Steps(int n) { Step(n, 0.02); }
    long Now() const { return static_cast<long>(const_cast<TriggerEvents*>(this)->engine().GetClock().fixedStepCount); }
    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; }));
    }

    Object* trigger = nullptr;
    Object* box = nullptr;
    Lines lines;
};

TEST_F(TriggerEvents, KinematicBoxThroughTriggerGetsEnterStaysAndExitOnBothSides) {
    // The slider first moves at step 2 (after its Start), so x at step k is -3.1 + 0.3k: overlapping
    // (|x| < 1.5) from step 6 to step 15.
    Build({-2.8f, 0.0f, 0.0f}, true);
    Steps(20);
    ASSERT_EQ(Now(), 20);
    for (const char* side : {"pad enter bus", "bus enter pad"}) EXPECT_EQ(Count(side), 1) << side;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "6 pad enter bus"), lines.end()) << ::testing::PrintToString(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "6 bus enter pad"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "16 pad exit bus"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "16 bus exit pad"), lines.end());
    EXPECT_EQ(Count("pad stay bus"), 10);  // steps 6 to 15, the entry step included
    EXPECT_EQ(Count("bus stay pad"), 10);
    EXPECT_EQ(Count("pad exit"), 1);
    EXPECT_EQ(Count("collision"), 0);
}

TEST_F(TriggerEvents, ColliderUnderKinematicBodyReportsToTheBodysObjectToo) {
    Build({-5.0f, 0.0f, 0.0f}, false);
    Object* part = Make("part", box);
    part->SetLocalPosition({5.0f, 0.0f, 0.0f});  // the part sits in the pad, the body far away
    part->AddComponent<BoxCollider>();
    Steps(1);
    EXPECT_EQ(Count("pad enter part"), 1);
    EXPECT_EQ(Count("bus enter pad"), 1);
}

TEST_F(TriggerEvents, TriggerTurnedSolidUnderKinematicBodyGivesOneCollisionEnter) {
    Build({0.5f, 0.0f, 0.0f}, false);
    Steps(2);
    ASSERT_EQ(Count("pad enter bus"), 1);
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(false);
    lines.clear();
    Steps(3);
    EXPECT_EQ(Count("pad collision bus"), 1);
    EXPECT_EQ(Count("bus collision pad"), 1);
    EXPECT_EQ(Count("exit"), 0);
    EXPECT_EQ(Count("stay"), 0);
    for (Object* o : {trigger, box}) {
        auto& contacts = o->GetComponent<ContactJournal>()->firstContacts;
        ASSERT_EQ(contacts.size(), 1u);
        // The unit box spans x 0..1 inside the pad's -1..1: they touch in that span.
        EXPECT_GE(contacts[0].point.x, -0.1f);
        EXPECT_LE(contacts[0].point.x, 1.1f);
        EXPECT_LT(contacts[0].separation, 0.0f);
    }
}

TEST_F(TriggerEvents, KinematicBodyMovedIntoSolidStaticColliderCollides) {
    Build({-2.8f, 0.0f, 0.0f}, true);
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(false);
    Steps(10);
    EXPECT_EQ(Count("6 pad collision bus"), 1);
    EXPECT_EQ(Count("collision"), 2);  // once for each side, not again while they stay in touch
}

// What the two overlapping colliders hear after a change to the box, one step later.
struct OverlapChange {
    const char* name;
    void (*change)(Object* box, Object* pad);
    int enters;  // heard by the pad
    int exits;
};

class OverlapChanges : public TriggerEvents, public ::testing::WithParamInterface<OverlapChange> {};

TEST_P(OverlapChanges, ReportAtTheNextStep) {
    Build({0.0f, 0.0f, 0.0f}, false);
    Steps(2);
    ASSERT_EQ(Count("pad enter bus"), 1);
    lines.clear();
    GetParam().change(box, trigger);
    Steps(1);
    EXPECT_EQ(Count("pad enter bus"), GetParam().enters);
    EXPECT_EQ(Count("pad exit bus"), GetParam().exits);
    EXPECT_EQ(Count("bus exit pad"), GetParam().exits);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, OverlapChanges,
    ::testing::Values(
        OverlapChange{"Deactivated", [](Object* box, Object*) { box->SetActive(false); }, 0, 0},
        OverlapChange{"ColliderDisabled", [](Object* box, Object*) { box->GetComponent<BoxCollider>()->SetEnabled(false); }, 0, 0},
        OverlapChange{"PadDeactivated", [](Object*, Object* pad) { pad->SetActive(false); }, 0, 0},
        OverlapChange{"Destroyed", [](Object* box, Object*) { Object::Destroy(box); }, 0, 0},
        OverlapChange{"TeleportedAway", [](Object* box, Object*) { box->SetPosition({50.0f, 0.0f, 0.0f}); }, 0, 1},
        OverlapChange{"ReactivatedInPlace", [](Object* box, Object*) { box->SetActive(false); box->SetActive(true); }, 1, 0},
        OverlapChange{"TeleportedWithinPad", [](Object* box, Object*) { box->SetPosition({0.4f, 0.0f, 0.0f}); }, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerEvents, ColliderSwitchedOnWhileOverlappingEntersAtTheNextStep) {
    Build({0.0f, 0.0f, 0.0f}, false);
    trigger->SetActive(false);
    Steps(3);
    EXPECT_TRUE(lines.empty());
    trigger->SetActive(true);
    EXPECT_TRUE(lines.empty());  // nothing inside the call that switches it on
    Steps(1);
    EXPECT_EQ(Count("4 pad enter bus"), 1);
    EXPECT_EQ(Count("4 bus enter pad"), 1);
}

TEST_F(TriggerEvents, TeleportIntoPadEntersAtTheNextStep) {
    Build({30.0f, 0.0f, 0.0f}, false);
    Steps(2);
    box->SetPosition({0.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(Count("3 pad enter bus"), 1);
}

TEST_F(TriggerEvents, StaticCollidersNeverMeetEachOther) {
    Build({0.0f, 0.0f, 0.0f}, false);
    box->GetComponent<Rigidbody>()->SetEnabled(false);
    Steps(2);
    EXPECT_TRUE(lines.empty());
}

}  // namespace
}  // namespace engine
