/*
 * Checks that the sound output follows the engine's audio sources. Each Frame steps the engine
 * first and then lets the output catch up with the audio system, so a call on a source shows in
 * the voice count only after the next Frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/frontend/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Through SDL's dummy audio driver, which takes sound like a device and plays it nowhere.
class AudioOutputTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        // The final 0 keeps a driver the caller has already chosen; this has to be set before a
        // test constructs its AudioOutput.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineFixture::SetUp();
        clip = std::make_shared<AudioClip>();
        clip->name = "beep";
        clip->sampleRate = 22050;
        clip->channels = 1;
        clip->samples.assign(22050 * 2, 1000);  // two seconds
    }
    void Frame(AudioOutput& out) {
        Step();
        out.Update(engine().Service<AudioSystem>());
    }
    std::shared_ptr<AudioClip> clip;
};

TEST_F(AudioOutputTest, VoicesStartFollowPauseAndStopWithTheEngine) {
    AudioOutput out;
    ASSERT_TRUE(out.Ok());
    auto* source = Make("speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->loop = true;
    source->Play();
    // The one-shot takes a voice of its own beside the looping clip, hence 2; the single Stop
    // below ends both.
    source->PlayOneShot(clip, 0.5f);
    Frame(out);
    EXPECT_EQ(out.Playing(), 2);

    source->Pause();
    Frame(out);
    EXPECT_EQ(out.Playing(), 2) << "a paused channel still counts as playing in the mixer";
    source->Stop();
    Frame(out);
    EXPECT_EQ(out.Playing(), 0);
}

TEST_F(AudioOutputTest, AClipWithoutSamplesPlaysNothing) {
    AudioOutput out;
    ASSERT_TRUE(out.Ok());
    auto* source = Make("speaker")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>());
    source->Play();
    Frame(out);
    EXPECT_EQ(out.Playing(), 0);
}

}  // namespace
}  // namespace engine
