/*
 * Checks how the crowds that cross the road walk, react to a hit and vanish. Each test builds a
 * small group in code, releases it with isStartUp and compares local positions after a counted
 * number of fixed steps, so that expected places are plain arithmetic. ChangeState stands for the
 * bus striking a member, and is called directly without any collision.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/GameState.h"
#include "game/road/CrowdAIBasketball.h"
#include "game/road/CrowdAICrab.h"
#include "game/road/CrowdAIHospitle.h"
#include "game/road/CrowdAlBulls.h"
#include "game/road/CrowdAlFireSwimmer.h"
#include "game/road/CrowdAlWorker.h"

namespace game {
namespace {

// 50 steps make one second; at 5 units/s a walker covers 0.1 a step.
constexpr double kStep = 0.02;

std::shared_ptr<engine::AnimatorController> Controller(const char* state) {
    auto c = std::make_shared<engine::AnimatorController>();
    // One state is enough, as the tests read the speed and dead parameters and not the motion.
    // Both start at zero, so a later value shows that the crowd wrote it.
    c->states.push_back({state});
    c->parameters.push_back({"speed", engine::AnimatorParameterType::Float, 0.0f});
    c->parameters.push_back({"dead", engine::AnimatorParameterType::Bool, 0.0f});
    return c;
}

class CrowdHazards : public engine::testing::EngineFixture {
protected:
    void Steps(int n) { Step(n, kStep); }

    // A crowd group with an EndPos and members at the given local positions, each with an animated model.
    template <class Crowd>
    Crowd* MakeCrowd(glm::vec3 end, std::initializer_list<glm::vec3> at, glm::vec3 yaw = {0, 90, 0}) {
        engine::Object* group = Make("group");
        engine::Object* endPos = Make("EndPos", group);
        endPos->SetLocalPosition(end);
        std::vector<engine::Handle<engine::Object>> members;
        for (const glm::vec3& p : at) {
            engine::Object* m = Make("M", group);
            m->SetLocalPosition(p);
            m->SetLocalEulerAngles(yaw);
            Make("Model", m)->AddComponent<engine::Animator>()->SetController(walk);
            members.emplace_back(m);
        }
        auto* crowd = group->AddComponent<Crowd>();
        // Members and end point are set before any step, so the crowd's first frame already finds
        // them.
        crowd->peoples = members;
        crowd->EndPos = endPos;
        return crowd;
    }

    static engine::Animator* AnimatorOf(const engine::Handle<engine::Object>& m) {
        // The animator sits on the model below the member, not on the member itself.
        return m->GetComponentInChildren<engine::Animator>();
    }

    std::shared_ptr<engine::AnimatorController> walk = Controller("Walk");
};

TEST_F(CrowdHazards, MembersWaitForTheTriggerAndAHitMemberIsNeverMovedAgain) {
    auto* crowd = MakeCrowd<CrowdAIBasketball>({14, 0, 0}, {{-12, 0, 1.5f}, {-14, 0, 0}});
    Steps(20);
    EXPECT_EQ(crowd->peoples[0]->LocalPosition(), glm::vec3(-12, 0, 1.5f));
    crowd->isStartUp = true;
    Steps(1);
    EXPECT_NEAR(crowd->peoples[0]->LocalPosition().x, -11.9f, 1e-3f) << "5 units/s";
    EXPECT_EQ(AnimatorOf(crowd->peoples[0])->GetFloat("speed"), 1.0f);
    crowd->ChangeState(crowd->peoples[0].Get());
    const glm::vec3 struck = crowd->peoples[0]->LocalPosition();
    Steps(50);
    EXPECT_EQ(crowd->peoples[0]->LocalPosition(), struck);
    // 51 steps since the start at 0.1 each make 5.1; the 20 steps before the trigger add nothing.
    // The other member's hit does not hold this one up.
    EXPECT_NEAR(crowd->peoples[1]->LocalPosition().x, -14.0f + 5.1f, 1e-3f);
}

TEST_F(CrowdHazards, AMemberAtItsEndIsHiddenAtTheFirstStepAndCrowdsIgnoreTheFreeze) {
    // The first member is 0.05 short of the end, less than one step, so it has arrived as soon as
    // it starts.
    auto* crowd = MakeCrowd<CrowdAIBasketball>({14, 0, 0}, {{13.95f, 0, 0}, {0, 0, 0}});
    crowd->isStartUp = true;
    GameState::Freeze(GameState::FreezeReason::Wreck);
    Steps(2);
    EXPECT_FALSE(crowd->peoples[0]->ActiveSelf());
    EXPECT_GT(crowd->peoples[1]->LocalPosition().x, 0.0f) << "a crowd walks past a wrecked bus";
}

TEST_F(CrowdHazards, ACrabStruckByTheBusFlipsOverDead) {
    auto* crowd = MakeCrowd<CrowdAICrab>({14, 0, 0}, {{-12, 0, 1}});
    Steps(1);
    // The crowd was never started: a crab that is still waiting can be struck too.
    crowd->ChangeState(crowd->peoples[0].Get());
    EXPECT_TRUE(crowd->IsHit(crowd->peoples[0].Get()));
    EXPECT_TRUE(AnimatorOf(crowd->peoples[0])->GetBool("dead"));
}

TEST_F(CrowdHazards, ALimpingPatientWalksSlowerAndItsSpeedIsLeftToItsOwnAnimation) {
    auto* crowd = MakeCrowd<CrowdAIHospitle>({14, 0, 0}, {{-12, 0, 0}, {-13, 0, 0}});
    crowd->lameController = Controller("Limp");
    // The patient limps because its animator carries the same controller the crowd holds as
    // lameController.
    AnimatorOf(crowd->peoples[0])->SetController(crowd->lameController);
    crowd->isStartUp = true;
    Steps(51);  // the first frame starts it; then 50 steps, one second
    // 25/7 is about 3.57 units in the second, against 5 for the healthy member below, which gets
    // from -13 to -8.
    EXPECT_NEAR(crowd->peoples[0]->LocalPosition().x, -12.0f + 25.0f / 7.0f, 1e-3f);
    EXPECT_EQ(AnimatorOf(crowd->peoples[0])->GetFloat("speed"), 0.0f);
    EXPECT_NEAR(crowd->peoples[1]->LocalPosition().x, -8.0f, 1e-3f);
}

TEST_F(CrowdHazards, ASwimmerWearsOneLookAndKeepsItsHeightAndDepth) {
    // The end point differs from the swimmer in y and z too, so any drift towards it on those axes
    // would show.
    auto* crowd = MakeCrowd<CrowdAlFireSwimmer>({14, 5, 9}, {{-12, -0.5f, -3}});
    engine::Object* swimmer = crowd->peoples[0].Get();
    for (int i = 0; i < 2; ++i) Make("look", swimmer);  // three children with the model
    crowd->isStartUp = true;
    Steps(51);
    int shown = 0;
    for (int i = 0; i < 3; ++i) shown += swimmer->Child(i)->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // Speed differs between swimmers, so it is asked for and not assumed; after one second of
    // swimming the distance equals it.
    const float speed = crowd->SwimSpeed(*swimmer);
    EXPECT_GE(speed, 2.5f);
    EXPECT_LE(speed, 5.0f);
    EXPECT_NEAR(swimmer->LocalPosition().x, -12.0f + speed, 1e-3f);
    EXPECT_EQ(swimmer->LocalPosition().y, -0.5f);
    EXPECT_EQ(swimmer->LocalPosition().z, -3.0f);
}

TEST_F(CrowdHazards, AWorkerWalksItsSecondLegAlongItsFacingAndThenGoes) {
    // Facing +x (yaw 90) the second leg runs on along +x; facing -x (yaw 270) it runs back along -x.
    auto* east = MakeCrowd<CrowdAlWorker>({-7, 0, 0}, {{-7.05f, 0, 0}}, {0, 90, 0});
    auto* west = MakeCrowd<CrowdAlWorker>({-7, 0, 0}, {{-7.05f, 0, 0}}, {0, 270, 0});
    east->isStartUp = west->isStartUp = true;
    // The start is 0.05 short of the end point, so these steps finish the first leg without moving
    // the worker in x. The next 50 are all second leg: -7.05 + 5 = -2.05 east and -7.05 - 5 =
    // -12.05 west.
    Steps(2);
    Steps(50);
    EXPECT_NEAR(east->peoples[0]->LocalPosition().x, -2.05f, 1e-3f);
    EXPECT_NEAR(west->peoples[0]->LocalPosition().x, -12.05f, 1e-3f);
    // The second leg is 60 units, 12 s at 5 units/s; with the 50 steps above, 13 s have passed and
    // the worker has stopped near -7.05 + 60 = 52.95.
    Steps(12 * 50);
    EXPECT_FALSE(east->peoples[0]->ActiveSelf());
    EXPECT_NEAR(east->peoples[0]->LocalPosition().x, 53.0f, 0.1f);
    EXPECT_FALSE(west->peoples[0]->ActiveSelf());
}

TEST_F(CrowdHazards, BullsRunForThirtySecondsThenAllVanishAndAKnockedBullGoesThreeSecondsAfterItsHit) {
    auto* herd = MakeCrowd<CrowdAlBulls>({30, 0, 0}, {{-8, 0, 2.5f}, {-11, 0, -2.5f}, {-14, 0, 2.5f}});
    Steps(1);
    herd->isStartUp = true;
    Steps(50);
    EXPECT_NEAR(herd->peoples[0]->LocalPosition().x, -5.0f, 1e-3f) << "3 units/s along +x when turned +90";
    // The animation's speed value is separate from the 3 units/s the bull travels.
    EXPECT_EQ(AnimatorOf(herd->peoples[0])->GetFloat("speed"), 5.0f);
    engine::Object* knocked = herd->peoples[1].Get();
    herd->ChangeState(knocked);
    herd->Disappear(knocked);
    // 149 steps are 2.98 s and two more make 3.02 s, either side of the three seconds.
    Steps(149);
    EXPECT_TRUE(knocked->ActiveSelf());
    Steps(2);
    EXPECT_FALSE(knocked->ActiveSelf());
    Steps(50 * 26 - 2);  // 29.98 s after the start
    EXPECT_TRUE(herd->peoples[0]->ActiveSelf());
    // 1502 steps since the start, 30.04 s. The herd's end also clears isStartUp.
    Steps(3);
    EXPECT_FALSE(herd->peoples[0]->ActiveSelf());
    EXPECT_FALSE(herd->peoples[2]->ActiveSelf());
    EXPECT_FALSE(herd->isStartUp);
}

}  // namespace
}  // namespace game
