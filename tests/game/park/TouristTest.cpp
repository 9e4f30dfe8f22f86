/*
 * Walks single tourists through a small park scene and checks how they stop, queue, take orders
 * and leave. Each test gets its tourist from the scene's MakeTourist, either directly or through
 * Walker, which also sends it towards the waiting area. Orders are given by direct calls or by bus
 * notifications, and time moves only when a test steps the scene. Some effects are therefore
 * checked right after the call, while others need further frames. Where a tourist may be
 * destroyed, a handle is taken first, because the raw pointer can't be used afterwards.
 */
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "tests/game/park/ParkSceneFixture.h"

namespace game {
namespace {

class TouristBehaviour : public testing::ParkScene {
protected:
    Tourist* Walker() {
        Tourist* t = MakeTourist({0, 0, -10});
        t->SetTarget(park->waitNode.Get());
        return t;
    }
};

TEST_F(TouristBehaviour, IdleAnimationsStartOnlyAfterTheFirstStop) {
    Tourist* t = MakeTourist({0, 0, -10});
    EXPECT_FLOAT_EQ(t->idleTimer, -1.0f);
    t->SetTarget(park->waitNode.Get());
    Step(5);
    EXPECT_FLOAT_EQ(t->idleTimer, -1.0f) << "a walker never idles";
    StepUntil([&] { return t->CheckStop(); }, 20);
    ASSERT_TRUE(t->CheckStop()) << "a tourist with nowhere to go stops at the waiting area";
    // The lower bound leaves room for one 1/60 s frame already taken off the timer when the stop
    // is noticed, so 2.99 still passes although the timer starts from at least 3.
    EXPECT_GE(t->idleTimer, 3.0f - 1.0f / 60.0f);
    EXPECT_LE(t->idleTimer, 15.0f);
    const float armed = t->idleTimer;
    Step(60);
    // Sixty steps make one second, so a timer armed at 8 should read about 7 here.
    EXPECT_NEAR(t->idleTimer, armed - 1.0f, 0.05f) << "the timer runs while it stands";
}

TEST_F(TouristBehaviour, APendingActionIsReplacedWhileWalkingAndRunsAtOnceWhenStopped) {
    Tourist* t = Walker();
    Step(2);
    int first = 0, second = 0;
    t->GetNextAction([&](Tourist&) { ++first; });
    t->GetNextAction([&](Tourist&) { ++second; });
    StepUntil([&] { return second > 0; }, 20);
    EXPECT_EQ(first, 0) << "replaced before it ran";
    EXPECT_EQ(second, 1);
    t->Stop();
    int now = 0;
    // No step lies between this call and the check below, so the action has to run inside
    // GetNextAction itself when the tourist stands still.
    t->GetNextAction([&](Tourist&) { ++now; });
    EXPECT_EQ(now, 1);
    Step(10);
    EXPECT_EQ(now, 1) << "nothing is left pending";
}

TEST_F(TouristBehaviour, AMoveUpGivenWhileWalkingWaitsForTheLegToEnd) {
    auto ride = MakeFacility(5, {10, 0, 10}, 2, 1, 4);
    SlotPath* path = ride.paths[0];
    Tourist* t = MakeTourist({4, 0, 4});
    t->SetTarget(path);
    // Queue orders count from the head at 0, so order 3 means the tourist is bound for
    // queuePoints[3].
    ASSERT_EQ(t->queneOrder, 3);
    Step(2);
    engine::Object* head = path->queuePoints[0].Get();
    // Copied before the move-up, because the check below compares the agent's later destination
    // with this one.
    const glm::vec3 leg = t->Agent()->Destination();
    t->GetNextQuene(head, 0);
    EXPECT_EQ(t->queneOrder, 0);
    EXPECT_EQ(t->Agent()->Destination(), leg) << "still bound for the old point";
    // Measures on the ground plane only, so a height difference between the tourist and a queue
    // point doesn't count.
    auto flat = [](glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); };
    // The destination changes to the head only when the old leg ends, so at that moment the
    // tourist must still stand within 0.15 of point 3.
    StepUntil([&] { return flat(t->Agent()->Destination(), head->Position()) < 0.01f; }, 10);
    EXPECT_NEAR(flat(t->GetObject().Position(), path->queuePoints[3]->Position()), 0.0f, 0.15f)
        << "turned on towards the head at the end of its leg";
    EXPECT_FALSE(t->CheckStop()) << "and walks on without stopping";
}

TEST_F(TouristBehaviour, SpeedUpDoublesTheWalkAndTheEndRestoresIt) {
    Tourist* t = Walker();
    Step();
    EXPECT_FLOAT_EQ(t->Agent()->speed, Tourist::walkSpeed);
    bus().PostNotification(GameEvent::StartSpeedUp, nullptr);
    // Checked without a step in between: the agent's speed has to change while the notification is
    // being posted.
    EXPECT_FLOAT_EQ(t->Agent()->speed, Tourist::speedUpSpeed);
    bus().PostNotification(GameEvent::EndSpeedUp, nullptr);
    EXPECT_FLOAT_EQ(t->Agent()->speed, Tourist::walkSpeed);
}

TEST_F(TouristBehaviour, ALeavingTouristIsGoneTheNextFrame) {
    Tourist* t = Walker();
    engine::Handle<Tourist> handle(t);
    t->SetLeave();
    Step(2);
    EXPECT_FALSE(handle);
}

TEST_F(TouristBehaviour, ATouristOffTheWalkwaysIsPutBackOnThemOrSentHomeAndCountedOut) {
    Tourist* near = Walker();
    Tourist* far = Walker();
    // The count matches the two walkers, so sending one of them home must leave exactly 1.
    profile().SetPeopleCount(2);
    Step();
    near->GetObject().SetPosition({0, 3.0f, -10});  // dropped just above the ground
    far->GetObject().SetPosition({0, 0, 400});      // nowhere near it
    engine::Handle<Tourist> lost(far);
    Step(3);
    EXPECT_TRUE(near->Agent()->IsOnNavMesh());
    EXPECT_NE(near->State(), TouristState::Leave);
    EXPECT_FALSE(lost) << "removed";
    EXPECT_EQ(profile().PeopleCount(), 1);
    EXPECT_TRUE(LogContains("goes home", engine::LogKind::Error));
}

TEST_F(TouristBehaviour, InitialisingATouristStripsItsRagdollAndTurnsItsAgentOn) {
    Tourist* t = MakeTourist({0, 0, -10});
    // Switched off beforehand so that the check at the end proves SetTouristInit turned it on.
    t->GetObject().GetComponent<engine::NavMeshAgent>()->SetEnabled(false);
    engine::Object* hips = Make("Hips", &t->GetObject());
    engine::Object* spine = Make("Spine", hips);
    hips->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    hips->AddComponent<engine::BoxCollider>();
    spine->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    spine->AddComponent<engine::BoxCollider>();
    spine->AddComponent<engine::CharacterJoint>();
    hips->SetActive(false);
    hips->SetActive(true);
    t->boneNode = hips;
    t->SetTouristInit(nullptr);
    // Components are looked up only after a frame, which gives removals that wait for the end of a
    // frame time to happen.
    Step();
    EXPECT_TRUE(t->Agent()->Enabled());
    EXPECT_TRUE(hips->GetComponentsInChildren<engine::Rigidbody>().empty());
    EXPECT_TRUE(hips->GetComponentsInChildren<engine::Collider>().empty());
    EXPECT_TRUE(hips->GetComponentsInChildren<engine::CharacterJoint>().empty());
    // Only the physics components go; the bone object itself has to stay active.
    EXPECT_TRUE(hips->ActiveSelf());
}

TEST_F(TouristBehaviour, AVipShowsItsTagAndCountsAsVip) {
    Tourist* t = MakeTourist({0, 0, -10});
    engine::Object* tag = Make("VipTag", &t->GetObject());
    tag->SetActive(false);
    t->vipTag = tag;
    t->SetVIPInit();
    EXPECT_TRUE(t->isVIP);
    EXPECT_TRUE(tag->ActiveSelf());
}

}  // namespace
}  // namespace game
