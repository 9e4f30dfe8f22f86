/*
 * Spawns effects under a parent object and follows them through their life: placed by an offset,
 * held back by a delay, destroyed after their duration, or kept and reused from a pool. The tests
 * advance game time with RunFor and look the spawned object up by name among the parent's
 * children, since a self-destroying effect is not returned.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/fx/ParticleSystem.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/EffectManager.h"

namespace game {
namespace {

class EffectSpawn : public engine::testing::EngineFixture {
protected:
    EffectManager& effects() { return *EffectManager::Instance(); }
    engine::Object* FindUnder(engine::Object* parent, const std::string& name) { return parent->FindChild(name); }
};

TEST_F(EffectSpawn, EveryNamedEffectOfTheGameIsShipped) {
    engine::Object* node = Make("node");
    for (const char* name : {"StaffUnlock", "happy1", "happy2", "happy3", "happy4", "happy5", "happy6", "happy7",
                             "EmojiAngry", "EmojiAngry2", "EmojiYawn"}) {
        // With the fourth argument false the effect is kept and its object returned; with true it
        // is destroyed after playing and the call returns null.
        engine::Object* kept = effects().PlayEffect(name, node, {}, false, 0.0f);
        ASSERT_NE(kept, nullptr) << name;
        EXPECT_TRUE(kept->GetComponent<engine::ParticleSystem>()->IsPlaying()) << name;
    }
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 0);
}

TEST_F(EffectSpawn, AnEffectGoesUnderItsParentMovedByTheOffsetAndDiesAfterItsDuration) {
    engine::Object* tourist = Make("tourist");
    tourist->SetPosition({2, 0, 3});
    EXPECT_EQ(effects().PlayEffect("happy2", tourist, {0, 5, 0}, true, 0.0f), nullptr);
    engine::Object* effect = FindUnder(tourist, "happy2");
    ASSERT_NE(effect, nullptr);
    // The parent at (2, 0, 3) plus the offset (0, 5, 0) gives (2, 5, 3).
    EXPECT_EQ(effect->Position(), glm::vec3(2, 5, 3));
    const float duration = effect->GetComponent<engine::ParticleSystem>()->duration;
    // The handle turns false once the object is destroyed, where the plain pointer would dangle.
    engine::Handle<engine::Object> handle(effect);
    // The two runs stop 0.1 s before and 0.1 s after the end of the duration.
    RunFor(duration - 0.1);
    EXPECT_TRUE(handle);
    RunFor(0.2);
    EXPECT_FALSE(handle);
}

TEST_F(EffectSpawn, ADelayedEffectWaitsInactiveThenPlaysAndDiesThatMuchLater) {
    engine::Object* node = Make("node");
    effects().PlayEffect("StaffUnlock", node, {}, true, 0.5f);
    engine::Handle<engine::Object> effect(FindUnder(node, "StaffUnlock"));
    ASSERT_TRUE(effect);
    auto* particles = effect->GetComponent<engine::ParticleSystem>();
    const float duration = particles->duration;
    // 0.45 s falls just short of the 0.5 s delay, and the next 0.1 s carries the clock past it.
    RunFor(0.45);
    EXPECT_FALSE(effect->ActiveSelf());
    EXPECT_FALSE(particles->IsPlaying());
    RunFor(0.1);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(particles->IsPlaying());
    RunFor(duration - 0.2);  // 0.5 + duration - 0.15 since the call
    EXPECT_TRUE(effect);
    // Brings the total to duration + 0.55 s, just past the end at duration + 0.5 s.
    RunFor(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(EffectSpawn, MissingTemplatesAndTemplatesWithoutParticlesYieldNone) {
    const auto root = dataDir() / "assets";
    std::filesystem::create_directories(root / "Effects");
    std::ofstream(root / "Effects" / "Plain.json") << R"({"name": "Plain"})";
    // The resource root is shared, so it is kept here and put back once both calls are done.
    const auto shipped = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    engine::Object* node = Make("node");
    // "Plain" loads but has no particle system, while "Nothing" has no asset at all. Both return
    // null, yet only the first leaves an object under the node.
    EXPECT_EQ(effects().PlayEffect("Plain", node, {}, false, 0.0f), nullptr);
    EXPECT_EQ(effects().PlayEffect("Nothing", node, {}, false, 0.0f), nullptr);
    engine::Resources::SetRoot(shipped);
    EXPECT_NE(FindUnder(node, "Plain"), nullptr);  // left in place as it is
    EXPECT_TRUE(LogContains("missing effect asset: Nothing", engine::LogKind::Error));
}

TEST_F(EffectSpawn, PooledInstancesAreReusedOnceTheyStopPlaying) {
    engine::Object* node = Make("node");
    effects().PlayEffectInPool("happy1", node, {1, 2, 3});
    engine::Object* first = FindUnder(node, "happy1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Position(), glm::vec3(1, 2, 3));
    effects().PlayEffectInPool("happy1", node, {0, 0, 0});
    // The first instance is still playing, so the second call had to add another.
    EXPECT_EQ(node->ChildCount(), 2);
    RunFor(5.0);
    effects().PlayEffectInPool("happy1", node, {4, 0, 0});
    // After 5 s both have stopped: the count stays at two, and the first one is moved to the new
    // place.
    EXPECT_EQ(node->ChildCount(), 2);
    EXPECT_EQ(first->Position(), glm::vec3(4, 0, 0));
}

}  // namespace
}  // namespace game
