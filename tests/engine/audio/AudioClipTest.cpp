/*
 * Checks that WAV files of several sample layouts load as 16-bit clips, and that damaged files
 * either keep what is usable or fail with a named fault. The files are built in memory by
 * WavBytes, altered byte by byte where a fault is wanted, and written to scratch assets for
 * Resources::Load to read.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/testing/EngineFixture.h"
#include "tests/engine/resources/ContentFixture.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

class AudioClipTest : public testing::ContentFixture {
protected:
};

TEST_F(AudioClipTest, ReadsEveryCommonSampleLayoutAsSixteenBit) {
    struct Case {
        int rate, channels, bits;
        std::uint16_t format;
    };
    // Format 1 is integer PCM and format 3 is floating point. Dividing each rate by 10 gives a
    // clip of 0.1 s, such as 2205 frames at 22050 Hz.
    const Case cases[] = {{22050, 1, 16, 1}, {44100, 2, 16, 1}, {8000, 1, 8, 1},
                          {48000, 1, 24, 1}, {48000, 2, 32, 1}, {44100, 1, 32, 3}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "Audios/clip" + std::to_string(n++);
        Write(path + ".wav", testing::WavBytes(c.rate, c.channels, c.bits, c.rate / 10, c.format, 0.5));
        auto clip = Resources::Load<AudioClip>(path);
        ASSERT_NE(clip, nullptr) << path;
        EXPECT_EQ(clip->name, "clip" + std::to_string(n - 1));
        EXPECT_EQ(clip->sampleRate, c.rate);
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(c.rate / 10));
        EXPECT_NEAR(clip->Length(), 0.1, 1e-9);
        // Half of full scale is 0.5 * 32767, about 16383. The wide tolerance is for 8-bit data,
        // where the stored 191 lies 63 steps above the middle and scales to 63 * 256 = 16128.
        EXPECT_NEAR(clip->samples.front(), 16383, 300) << c.bits << " bits";
    }
}

TEST_F(AudioClipTest, CutOffDataKeepsTheWholeFramesItHas) {
    std::string bytes = testing::WavBytes(22050, 2, 16, 100);
    // The header still promises 400 bytes but 397 remain, which hold 99 whole frames of 4 bytes
    // and one stray byte.
    bytes.resize(bytes.size() - 3);  // the last frame loses 3 of its 4 bytes
    Write("Audios/cut.wav", bytes);
    auto clip = Resources::Load<AudioClip>("Audios/cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 99u);
}

TEST_F(AudioClipTest, BrokenFileIsAnErrorAndLoadsNothing) {
    const std::string good = testing::WavBytes(22050, 1, 16, 10);
    // The faults rely on WavBytes' fixed layout: the data chunk starts at byte 36, the format code
    // at 20 and the channel count at 22.
    std::string noData = good.substr(0, 36);
    std::string badFormat = good;
    badFormat[20] = 2;  // compressed
    std::string noChannels = good;
    noChannels[22] = 0;
    const std::pair<std::string, std::string> cases[] = {
        {"hello", "not a WAV file"},
        {noData, "no data chunk"},
        {badFormat, "unsupported sample format 2"},
        {noChannels, "implausible 0 channels"},
    };
    int n = 0;
    for (auto& [bytes, fault] : cases) {
        const std::string path = "Audios/broken" + std::to_string(n++);
        Write(path + ".wav", bytes);
        ClearLog();
        EXPECT_EQ(Resources::Load<AudioClip>(path), nullptr) << fault;
        EXPECT_TRUE(LogContains(fault, LogKind::Error)) << fault;
    }
    EXPECT_EQ(Resources::Load<AudioClip>("Audios/none"), nullptr);
    EXPECT_TRUE(LogContains("missing audio clip resource 'Audios/none'", LogKind::Error));
}

}  // namespace
}  // namespace engine
