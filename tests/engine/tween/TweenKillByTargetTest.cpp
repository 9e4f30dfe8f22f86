/*
 * Kills tweens through the thing they animate and checks the returned count, what stops and what
 * goes on. A target may be an object or one of its components, and the two are matched separately.
 * A tag narrows the choice further, and a sequence counts as one under its own target.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class TweenKillByTarget : public testing::EngineFixture {
protected:
    struct Gauge : Component {
        float value = 0;
    };
    // The component is the target here, not its object. Both lambdas refer to the gauge, so it
    // must live as long as the tween steps.
    Tween Fill(Gauge& gauge, float to) {
        return Tween::Float(gauge, [&gauge] { return gauge.value; }, [&gauge](float v) { gauge.value = v; }, to, 1.0f)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenKillByTarget, KillsEveryTweenOfTheObjectWithoutCompletingAndLeavesOthersRunning) {
    Object* pad = Make("pad");
    Object* other = Make("other");
    int completes = 0;
    Tween running = Tween::Scale(*pad, 2.0f, 1.0f).OnComplete([&] { ++completes; });
    Step(1, 0.25);
    Tween fresh = Tween::LocalMove(*pad, {4, 0, 0}, 1.0f).OnComplete([&] { ++completes; });  // not stepped yet
    Tween::LocalMove(*other, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);

    // Counts both the tween that has already stepped and the one that has not.
    EXPECT_EQ(Tween::KillByTarget(*pad), 2);
    EXPECT_FALSE(running.IsActive());
    EXPECT_FALSE(fresh.IsActive());
    const glm::vec3 scale = pad->LocalScale();
    // Two seconds are twice each tween's length, so a survivor would have reached its end and
    // shown up below.
    Step(8, 0.25);
    EXPECT_EQ(pad->LocalScale(), scale);
    EXPECT_EQ(pad->LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(other->LocalPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(Tween::KillByTarget(*pad), 0);
}

TEST_F(TweenKillByTarget, ATagPicksOneOfATargetsTweensSoANewOneCanReplaceIt) {
    auto* gauge = Make("hud")->AddComponent<Gauge>();
    Object& hud = gauge->GetObject();
    Tween fold = Fill(*gauge, 10.0f).SetTag(1);
    Tween::Scale(hud, 2.0f, 1.0f).SetEase(Ease::Linear).SetTag(1);  // the object's, not the component's
    Step(2, 0.25);

    EXPECT_EQ(Tween::KillByTarget(*gauge, 2), 0);
    EXPECT_EQ(Tween::KillByTarget(*gauge, 1), 1);
    // Starts from about 5, where the killed fill stood after half its second. Had that one lived
    // on, it would keep pushing the same value towards 10.
    Fill(*gauge, 0.0f).SetTag(1);
    Step(8, 0.25);
    EXPECT_FALSE(fold.IsActive());
    EXPECT_NEAR(gauge->value, 0.0f, 1e-4f);
    EXPECT_EQ(hud.LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenKillByTarget, ASequenceGoesByItsOwnTargetAndItsNestedTweensWithIt) {
    Object* door = Make("door");
    Tween inner = Tween::ScaleX(*door, 0.0f, 1.0f);
    Sequence seq = Sequence::Create();
    seq.Append(inner).SetTarget(*door);
    EXPECT_EQ(Tween::KillByTarget(*door), 1);  // the sequence; the nested tween is not counted alone
    Step(8, 0.25);
    EXPECT_FALSE(seq.IsActive());
    // The sequence was killed before its first step, so the width never moved.
    EXPECT_EQ(door->LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace engine
