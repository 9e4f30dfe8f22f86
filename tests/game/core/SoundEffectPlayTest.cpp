/*
 * Plays effects through SoundManager by name and reads the audio system's journal to see which
 * clips started, at what volume and on which source. Sound is on without setup because an absent
 * voice key counts as on.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/SoundManager.h"
#include "game/core/UserSettings.h"

namespace game {
namespace {

class SoundEffects : public engine::testing::EngineFixture {
protected:
    // Filters the journal down to one-shot plays, in journal order; a play without a clip shows as
    // "?" rather than being lost.
    std::vector<std::string> OneShots() {
        std::vector<std::string> names;
        for (auto& e : engine().Service<engine::AudioSystem>().Journal())
            if (e.kind == engine::AudioEvent::Kind::PlayOneShot) names.push_back(e.clip ? e.clip->name : "?");
        return names;
    }
};

TEST_F(SoundEffects, EveryNamedSoundOfTheGameIsShipped) {
    for (const char* name : {"crash_car", "car_hit", "win", "checkIn", "cut_ticket", "money_explode", "unlocked",
                             "balloonpump_push"})
        SoundManager::Instance()->PlaySFX(name, 1.0f);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"crash_car", "car_hit", "win", "checkIn", "cut_ticket",
                                                    "money_explode", "unlocked", "balloonpump_push"}));
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 0);
}

TEST_F(SoundEffects, TwoPlaysInOneFrameOverlapOnTheSharedSourceAtTheirVolumeScale) {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlaySFX("cut_ticket", 0.8f);
    sound.PlaySFX("win", 1.0f);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"cut_ticket", "win"}));
    auto& journal = engine().Service<engine::AudioSystem>().Journal();
    EXPECT_FLOAT_EQ(journal.front().volume, 0.8f);
    EXPECT_EQ(journal.front().source, sound.GetObject().Name());
    // Both one-shots must still have a voice after a frame: the second play does not cut off the
    // first.
    Step();
    EXPECT_EQ(engine().Service<engine::AudioSystem>().Voices().size(), 2u);
}

TEST_F(SoundEffects, WithSoundOffNothingIsLoadedLoggedOrPlayed) {
    engine::Prefs::SetInt(UserSettings::voiceKey, 0);
    // With sound on this name logs a missing clip, as the next test shows; with sound off the call
    // has to stop before the lookup.
    SoundManager::Instance()->PlaySFX("no_such_sound", 1.0f);
    SoundManager::Instance()->PlaySFX("win", 1.0f);
    EXPECT_TRUE(OneShots().empty());
    EXPECT_EQ(CountLogged(engine::LogKind::Error), 0);
}

TEST_F(SoundEffects, AMissingClipLogsItsPathOnEveryCall) {
    SoundManager::Instance()->PlaySFX("no_such_sound", 1.0f);
    SoundManager::Instance()->PlaySFX("no_such_sound", 1.0f);
    EXPECT_TRUE(OneShots().empty());
    int lines = 0;
    for (auto& line : Logged()) lines += line.text == "Audios/AudioClip/no_such_sound not exist";
    // A failed lookup is not remembered, so two calls give two lines.
    EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace game
