/*
 * Loads each sound the table names and the main mixer through Resources, then checks what can be
 * measured without listening: format, length and peak level of the clips, and the names the mixer
 * must answer to. Only a missing clip or mixer stops a test; the other checks carry on, so one run
 * can list several faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using AudioAssets = testing::EngineFixture;

// Both bounds are inclusive and in the unit that AudioClip::Length() returns.
struct Expected {
    const char* name;
    double shortest;
    double longest;
};

// The sound effects the game plays by name, then the beds its audio sources loop.
constexpr Expected kClips[] = {
    {"crash_car", 0.2, 1.5},     {"car_hit", 0.1, 1.0},          {"win", 0.5, 2.5},
    {"checkIn", 0.1, 1.0},       {"cut_ticket", 0.05, 0.6},      {"money_explode", 0.2, 1.5},
    {"unlocked", 0.3, 2.0},      {"balloonpump_push", 0.1, 1.0}, {"money_in", 0.05, 0.5},
    {"money_out", 0.05, 0.5},    {"crowd_noise", 1.0, 6.0},      {"park_music", 4.0, 12.0},
    {"road_music", 4.0, 12.0},
};

TEST_F(AudioAssets, EverySoundTheGameNamesLoadsAsAShortAudibleClip) {
    for (const Expected& e : kClips) {
        auto clip = Resources::Load<AudioClip>(std::string("Audios/AudioClip/") + e.name);
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_EQ(clip->name, e.name);
        EXPECT_EQ(clip->channels, 1) << e.name;
        EXPECT_EQ(clip->sampleRate, 22050) << e.name;
        EXPECT_GE(clip->Length(), e.shortest) << e.name;
        EXPECT_LE(clip->Length(), e.longest) << e.name;
        // Samples are compared by magnitude, so a negative peak counts too: of 300, -9000 and 8500
        // the lambda picks -9000, and the outer abs makes it 9000.
        const auto peak = std::abs(*std::max_element(clip->samples.begin(), clip->samples.end(),
                                                     [](int a, int b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 8000) << e.name << " is too quiet";
        EXPECT_LT(peak, 32767) << e.name << " clips";
    }
    // Counted once after the loop, so an error logged while any of the clips loaded fails the test
    // even if the clip itself came back.
    EXPECT_EQ(CountLogged(LogKind::Error), 0);
}

TEST_F(AudioAssets, TheGamesMixerHasItsVolumeSwitchAndItsOutdoorAndIndoorMixes) {
    auto mixer = Resources::Load<AudioMixer>("Audios/Mixers/Main");
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->SetFloat("volume", -80.0f));
    EXPECT_TRUE(mixer->FindSnapshot("Normal"));
    EXPECT_TRUE(mixer->FindSnapshot("Building"));
    EXPECT_TRUE(mixer->FindGroup("Music"));
    EXPECT_TRUE(mixer->FindGroup("Effects"));
}

}  // namespace
}  // namespace engine
