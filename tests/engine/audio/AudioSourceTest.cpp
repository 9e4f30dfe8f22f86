/*
 * Checks what an AudioSource plays and when it stops, seen from both the source and the
 * AudioSystem. Calls on the source enter the journal at once, while the voices are looked at after
 * a Step has brought them up to date. The fixture gives every test one source on the object "park"
 * with the 2 s music clip set, and two shorter clips for one-shots. Most expected times are step
 * counts times 0.1 s, measured against those clip lengths.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "tests/engine/resources/ContentFixture.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

class AudioSourceTest : public testing::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // At 1000 frames a second the frame count is the length in milliseconds.
        Write("Audios/AudioClip/music.wav", testing::WavBytes(1000, 1, 16, 2000));  // 2 s
        Write("Audios/AudioClip/coin.wav", testing::WavBytes(1000, 1, 16, 250));    // 0.25 s
        Write("Audios/AudioClip/win.wav", testing::WavBytes(1000, 1, 16, 500));     // 0.5 s
        music = Resources::Load<AudioClip>("Audios/AudioClip/music");
        coin = Resources::Load<AudioClip>("Audios/AudioClip/coin");
        win = Resources::Load<AudioClip>("Audios/AudioClip/win");
        source = Make("park")->AddComponent<AudioSource>();
        source->SetClip(music);
    }
    AudioSystem& audio() { return engine().Service<AudioSystem>(); }
    // Reduces the journal to its kinds, so a test can compare the whole order of calls at once.
    std::vector<Kind> Kinds() {
        std::vector<Kind> kinds;
        for (auto& e : audio().Journal()) kinds.push_back(e.kind);
        return kinds;
    }

    std::shared_ptr<AudioClip> music, coin, win;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, TwoOneShotsInOneFrameAreBothRecordedAndBothSound) {
    source->volume = 0.5f;
    source->PlayOneShot(coin, 1.0f);
    source->PlayOneShot(win, 0.8f);
    // The journal is complete before any step has run. Its volume is the source's times the
    // one-shot's: 0.5 * 0.8 = 0.4 for the second.
    ASSERT_EQ(audio().Journal().size(), 2u);
    EXPECT_EQ(audio().Journal()[0].clip, coin);
    EXPECT_FLOAT_EQ(audio().Journal()[0].volume, 0.5f);
    EXPECT_EQ(audio().Journal()[1].clip, win);
    EXPECT_FLOAT_EQ(audio().Journal()[1].volume, 0.4f);
    EXPECT_EQ(audio().Journal()[0].source, "park");
    Step(1, 0.1);
    ASSERT_EQ(audio().Voices().size(), 2u);
    EXPECT_NE(audio().Voices()[0].id, audio().Voices()[1].id);
    EXPECT_TRUE(audio().Voices()[0].oneShot);
    EXPECT_FLOAT_EQ(audio().Voices()[1].gain, 0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Step(2, 0.1);  // the coin has ended at 0.25 s, the win sounds on
    ASSERT_EQ(audio().Voices().size(), 1u);
    EXPECT_EQ(audio().Voices()[0].clip, win);
    // 0.5 s have now passed in all, which is the full length of the win clip.
    Step(2, 0.1);
    EXPECT_TRUE(audio().Voices().empty());
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLeaveTheMainSoundAlone) {
    source->Play();
    source->PlayOneShot(coin);
    Step(1, 0.1);
    EXPECT_EQ(audio().Voices().size(), 2u);
    // A one-shot uses a voice of its own, so the source keeps its clip and its position.
    EXPECT_EQ(source->Clip(), music);
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayFromZeroStartsOver) {
    source->Play();
    Step(3, 0.1);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Step(3, 0.1);
    EXPECT_NEAR(source->Time(), 0.3, 1e-9);
    ASSERT_EQ(audio().Voices().size(), 1u);
    EXPECT_TRUE(audio().Voices()[0].paused);
    // The id tells resuming from restarting: UnPause goes on with the same voice, while Play after
    // SetTime makes a new one.
    const auto pausedId = audio().Voices()[0].id;
    source->UnPause();
    Step(1, 0.1);
    EXPECT_NEAR(source->Time(), 0.4, 1e-9);
    EXPECT_EQ(audio().Voices()[0].id, pausedId);
    source->SetTime(0.0);  // the park music's "from the start"
    source->Play();
    EXPECT_NEAR(audio().Journal().back().time, 0.0, 1e-9);
    Step(1, 0.1);
    EXPECT_NE(audio().Voices()[0].id, pausedId);
    EXPECT_NEAR(source->Time(), 0.1, 1e-9);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::UnPause, Kind::Play}));
}

TEST_F(AudioSourceTest, PlaysFromAGivenTimeAndEndsOrLoopsAtTheClipsEnd) {
    source->SetTime(1.8);
    source->Play();
    EXPECT_NEAR(audio().Journal().back().time, 1.8, 1e-6);
    // 1.8 s plus 0.3 s passes the 2 s end. Without looping the source stops and its time returns
    // to 0; with looping, as below, it wraps to 0.1 s.
    Step(3, 0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    source->loop = true;
    source->SetTime(1.8);
    source->Play();
    Step(3, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.1, 1e-6);
}

TEST_F(AudioSourceTest, SoundRunsInRealTimeWhateverTheTimeScale) {
    source->Play();
    // With a scale of zero game time stands still, yet the sound must still advance by 0.2 s.
    Time::SetTimeScale(0.0f);
    Step(2, 0.1);
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndDisablingStopsEverything) {
    source->Play();
    source->PlayOneShot(coin);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    Step();
    EXPECT_TRUE(audio().Voices().empty());
    ClearLog();
    source->Play();
    source->PlayOneShot(coin);
    // One warning for each refused call. Neither refused call enters the journal, and the single
    // Stop there covers both the music and the one-shot.
    EXPECT_EQ(CountLogged(LogKind::Warning), 2);
    EXPECT_EQ(Kinds(), (std::vector<Kind>{Kind::Play, Kind::PlayOneShot, Kind::Stop}));
    source->SetEnabled(true);  // enabling alone does not start the music
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndDestructionEndsTheVoices) {
    Object* o = Make("bus");
    // The object stays inactive while the source is set up, so that clip and playOnAwake are in
    // place when activation reads them.
    o->SetActive(false);
    auto* road = o->AddComponent<AudioSource>();
    road->SetClip(music);
    road->playOnAwake = true;
    o->SetActive(true);
    EXPECT_TRUE(road->IsPlaying());
    road->PlayOneShot(coin);
    Object::Destroy(o);
    // The road's music and its one-shot would both outlast these steps, so an empty list shows
    // that destruction ended them.
    Step(2);
    EXPECT_TRUE(audio().Voices().empty());
}

TEST_F(AudioSourceTest, NothingToPlayIsSaidAndChangesNothing) {
    auto* empty = Make("quiet")->AddComponent<AudioSource>();
    empty->Play();
    empty->PlayOneShot(nullptr);
    EXPECT_FALSE(empty->IsPlaying());
    // Play without a clip is only a warning, but a null one-shot is an error.
    EXPECT_TRUE(LogContains("no clip to play", LogKind::Warning));
    EXPECT_TRUE(LogContains("one-shot without a clip", LogKind::Error));
    EXPECT_TRUE(audio().Journal().empty());
}

}  // namespace
}  // namespace engine
