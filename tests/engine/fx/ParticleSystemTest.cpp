#include <gtest/gtest.h>

#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing::EngineFixture {
protected:
    // Added to an inactive object so the settings are in place before it plays.
    ParticleSystem* MakeEffect(bool playOnAwake = true) {
        Object* o = Make("effect");
        o->SetActive(false);
        auto* fx = o->AddComponent<ParticleSystem>();
        fx->duration = 1.0f;
        fx->lifetime = 0.5f;
        fx->rate = 10.0f;
        fx->burst = 5;
        fx->playOnAwake = playOnAwake;
        o->SetActive(true);
        return fx;
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeUntilTheLastParticleHasLived) {
    ParticleSystem* fx = MakeEffect();
    EXPECT_TRUE(fx->IsPlaying());
    Step(2, 0.25);
    EXPECT_TRUE(fx->IsEmitting());
    Step(2, 0.25);  // emission over at 1 s, particles live on to 1.5 s
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_FALSE(fx->IsEmitting());
    Step(1, 0.25);
    EXPECT_TRUE(fx->IsPlaying());
    Step(1, 0.25);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_EQ(engine().Service<EffectsSystem>().LiveCount(), 0u);
}

TEST_F(ParticleSystemTest, ParticleCountFollowsBurstRateAndLifetime) {
    struct Case {
        double at;
        int count;
    };
    // Births: a burst of 5 at 0, then one every 0.1 s from 0 to 0.9; each lives 0.5 s.
    const Case cases[] = {{0.0, 6}, {0.25, 8}, {0.45, 10}, {0.55, 5}, {0.95, 5}, {1.05, 4}, {1.25, 2}};
    for (const Case& c : cases) {
        ParticleSystem* fx = MakeEffect();
        RunFor(c.at, 0.05);
        EXPECT_EQ(fx->ParticleCount(), c.count) << "at " << c.at;
        Object::Destroy(&fx->GetObject());
        Step(1, 0.0);
    }
}

TEST_F(ParticleSystemTest, StopDeactivationAndReplayStartOver) {
    ParticleSystem* fx = MakeEffect();
    Step(1, 0.3);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->ParticleCount(), 0);
    fx->Play();
    Step(1, 0.3);
    fx->Play();  // again while playing: back to the start
    EXPECT_FLOAT_EQ(fx->Elapsed(), 0.0f);
    fx->GetObject().SetActive(false);
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();  // inactive: nothing to show
    EXPECT_FALSE(fx->IsPlaying());
    fx->GetObject().SetActive(true);  // activation plays it
    EXPECT_TRUE(fx->IsPlaying());
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeWaitsForPlay) {
    ParticleSystem* fx = MakeEffect(false);
    Step(2);
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();
    EXPECT_TRUE(fx->IsPlaying());
}

TEST_F(ParticleSystemTest, LoopingEffectPlaysOnWithABurstEachCycle) {
    ParticleSystem* fx = MakeEffect();
    fx->loop = true;
    RunFor(5.25, 0.05);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_TRUE(fx->IsEmitting());
    EXPECT_NEAR(fx->Elapsed(), 5.25f, 1e-4f);
    EXPECT_EQ(fx->ParticleCount(), 5 + 5);  // the burst of the cycle that began at 5 s and births at 4.8 .. 5.2
}

}  // namespace
}  // namespace engine
