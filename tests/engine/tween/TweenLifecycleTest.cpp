/*
 * Follows single tweens from creation to their end by completion, by Kill or by the loss of their
 * target. Creating a tween changes nothing yet: the start value is read, and callbacks come, in a
 * later Step. Tests advance time by chosen amounts and compare positions, scales and callback
 * counts with values worked out from the easing curve. Some also ask the tween system for its
 * active count, to see that nothing is left behind.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

class TweenLifecycle : public testing::EngineFixture {};

TEST_F(TweenLifecycle, NeverStepsOrCallsBackInsideTheCreatingCall) {
    Object* o = Make("o");
    int updates = 0, completes = 0;
    Tween::LocalMove(*o, {10, 0, 0}, 0.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    EXPECT_EQ(o->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(updates + completes, 0);
    Step();
    // zero duration: done on the first update
    EXPECT_EQ(o->LocalPosition(), glm::vec3(10, 0, 0));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenLifecycle, CapturesTheStartOnItsFirstStepAndEasesOutQuadByDefault) {
    Object* o = Make("o");
    Tween::LocalMove(*o, {10, 0, 0}, 1.0f);
    o->SetLocalPosition({2, 0, 0});  // moved after the tween was made: the tween starts from here
    // Half the duration gives 0.75 on the default curve, so x is 2 + 8 * 0.75 = 8. A start taken
    // at creation would give 7.5.
    Step(2, 0.25);
    EXPECT_NEAR(o->LocalPosition().x, 2 + 8 * 0.75f, 1e-4f);
    Step(2, 0.25);
    EXPECT_EQ(o->LocalPosition().x, 10.0f);
}

TEST_F(TweenLifecycle, KillStopsWithoutCompletingAndKillingAFinishedTweenDoesNothing) {
    Object* o = Make("o");
    int completes = 0;
    Tween t = Tween::LocalMove(*o, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Step(1, 0.25);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    Step(10, 0.25);
    // A quarter of the way to 10, where the kill left it; the 2.5 s since then changed nothing.
    EXPECT_NEAR(o->LocalPosition().x, 2.5f, 1e-4f);
    EXPECT_EQ(completes, 0);

    Tween done = Tween::Scale(*o, 2.0f, 0.1f).OnComplete([&] { ++completes; });
    Step(2, 0.1);
    EXPECT_EQ(completes, 1);
    // Killing after the end neither undoes the scale nor completes the tween again.
    done.Kill();
    EXPECT_EQ(o->LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenLifecycle, DiesWithItsTargetWithoutCallingBack) {
    Object* o = Make("o");
    bool called = false;
    Tween t = Tween::LocalMove(*o, {10, 0, 0}, 1.0f).OnUpdate([&] { called = true; }).OnComplete([&] { called = true; });
    Object::Destroy(o);
    Step();  // the object stays usable until the end of this frame
    // The frame above may still have called OnUpdate while the object was alive, so the flag is
    // cleared to watch the later frames alone.
    called = false;
    Step(3, 0.25);
    EXPECT_FALSE(called);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(engine().Service<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenLifecycle, AValueTweenDiesWithItsOwnerComponent) {
    struct Owner : Component {
        float value = 0;
    };
    Object* o = Make("o");
    auto* owner = o->AddComponent<Owner>();
    // The getter and setter hold a raw pointer to the component, so the tween is tied to the
    // component and not to the object, which lives on.
    Tween::Float(*owner, [owner] { return owner->value; }, [owner](float v) { owner->value = v; }, 1.0f, 1.0f);
    Step(1, 0.25);
    EXPECT_GT(owner->value, 0.0f);
    Component::Destroy(owner);
    Step(3, 0.25);  // a step after the component went would write into freed memory
    EXPECT_EQ(engine().Service<TweenSystem>().ActiveCount(), 0u);
}

TEST_F(TweenLifecycle, UnscaledTweensIgnoreTheTimeScaleAndDelaysCountFirst) {
    Object* scaled = Make("scaled");
    Object* unscaled = Make("unscaled");
    Tween::LocalMove(*scaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::LocalMove(*unscaled, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale().SetDelay(0.5f);
    Time::SetTimeScale(0.0f);
    Step(1, 0.25);
    EXPECT_EQ(unscaled->LocalPosition().x, 0.0f);  // still in its delay
    // Four frames make 1 s of real time. The delay takes the first 0.5 s, which leaves half of the
    // one-second move: x 0.5.
    Step(3, 0.25);
    EXPECT_EQ(scaled->LocalPosition().x, 0.0f);
    EXPECT_NEAR(unscaled->LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenLifecycle, ATweenMadeInACallbackFirstStepsOnTheNextFrame) {
    Object* o = Make("o");
    Tween::Scale(*o, 1.2f, 0.2f).SetEase(Ease::Linear).OnComplete([o] {
        Tween::Scale(*o, 1.0f, 0.3f).SetEase(Ease::OutSine);
    });
    // Ends the first tween exactly, and its callback creates the second in the middle of the
    // update. A step in the same frame would already pull the scale below 1.2.
    Step(1, 0.2);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 1.2f);  // the second tween has not stepped in this frame
    Step(1, 0.3);
    EXPECT_FLOAT_EQ(o->LocalScale().x, 1.0f);
}

TEST_F(TweenLifecycle, RotationsTakeTheShortestWay) {
    Object* o = Make("o");
    o->SetLocalEulerAngles({0, 170, 0});
    Tween::LocalRotate(*o, glm::vec3(0, -170, 0), 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25);
    // halfway the short way round (20 degrees through 180), not the long way through 0
    EXPECT_NEAR(std::abs(o->LocalEulerAngles().y), 180.0f, 0.01f);
    Step(2, 0.25);
    const float y = o->LocalEulerAngles().y;
    // The same angle may be reported as -170 or 190, so a negative one is turned by 360 before the
    // comparison.
    EXPECT_NEAR(y < 0 ? y + 360 : y, 190.0f, 0.01f);
}

TEST_F(TweenLifecycle, OneAxisScaleLeavesTheOthersAndIntTweensRound) {
    Object* o = Make("o");
    o->SetLocalScale({1, 2, 3});
    Tween::ScaleX(*o, 0.0f, 0.3f);
    Step(1, 0.3);
    EXPECT_EQ(o->LocalScale(), glm::vec3(0, 2, 3));

    std::vector<int> seen;
    int paid = 0;
    // The setter is called on each step even if the rounded number stays the same, which is why 1
    // and 2 appear twice below.
    Tween::Int(*o, [&] { return paid; }, [&](int v) { paid = v; seen.push_back(v); }, 3, 1.0f).SetEase(Ease::Linear);
    Step(5, 0.2);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 3}));  // 0.6, 1.2, 1.8, 2.4 rounded, then 3
}

}  // namespace
}  // namespace engine
