/*
 * Checks mixer snapshots, exposed parameters, group volumes and the naming of mixer parts in
 * content. The fixture loads one mixer and holds it together with handles to its two snapshots.
 * Tests start a transition, let engine time run and read the parameters back, or look at the gains
 * the AudioSystem works out for its voices. The AudioSystem's journal records the accepted script
 * calls in order.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/testing/EngineFixture.h"
#include "tests/engine/resources/ContentFixture.h"
#include "tests/engine/audio/WavBytes.h"

namespace engine {
namespace {

// Normal lists nothing, so going to it brings back the values under "parameters". Only
// Master.volume is exposed, under the name "volume"; scripts cannot set the other two.
constexpr const char* kMixer = R"({
  "parameters": { "Master.volume": 0, "Music.volume": 0, "Music.lowpass": 22000 },
  "exposed": { "volume": "Master.volume" },
  "snapshots": {
    "Normal": {},
    "Building": { "Master.volume": -10, "Music.volume": -6, "Music.lowpass": 1000 }
  },
  "startSnapshot": "Normal"
})";

// A park-like owner of snapshots, read from content.
class SnapshotUser : public Component {
public:
    AudioMixerSnapshot indoor;
    // The registered field name is the key that content uses, so the prefab JSON further down must
    // say "indoor".
    static void Reflect(FieldRegistrar<SnapshotUser>& r) { r.Field("indoor", &SnapshotUser::indoor); }
};
// Registration lets content create the component by its type name.
ENGINE_REGISTER_COMPONENT(SnapshotUser);

class AudioMixerTest : public testing::ContentFixture {
protected:
    // The mixer must be written before it is loaded, and the snapshot handles are looked up from
    // the loaded mixer.
    void SetUp() override {
        ContentFixture::SetUp();
        Write("Audios/Mixers/Test.json", kMixer);
        mixer = Resources::Load<AudioMixer>("Audios/Mixers/Test");
        ASSERT_NE(mixer, nullptr);
        normal = mixer->FindSnapshot("Normal");
        building = mixer->FindSnapshot("Building");
    }
    // Takes the mixer's own parameter name, such as "Master.volume", and not the exposed name that
    // SetFloat and GetFloat expect.
    float Value(const char* name) const { return mixer->ParameterValue(name); }

    std::shared_ptr<AudioMixer> mixer;
    AudioMixerSnapshot normal, building;
};

TEST_F(AudioMixerTest, SnapshotTransitionOverTwoSecondsReachesItsValuesAtTwoSeconds) {
    EXPECT_FLOAT_EQ(Value("Music.lowpass"), 22000.0f);
    building.TransitionTo(2.0f);
    RunFor(1.0);
    // Values move in a straight line: halfway from 22000 to 1000 is 11500, and halfway from 0 to
    // -6 is -3.
    EXPECT_NEAR(Value("Music.lowpass"), 11500.0f, 1.0f);
    EXPECT_NEAR(Value("Music.volume"), -3.0f, 1e-3f);
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Value("Music.lowpass"), 1000.0f);
    EXPECT_FLOAT_EQ(Value("Music.volume"), -6.0f);
    EXPECT_FLOAT_EQ(Value("Master.volume"), -10.0f);
    // Running on past the end shows that the values stay at the target and do not overshoot.
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Value("Music.lowpass"), 1000.0f);
}

TEST_F(AudioMixerTest, LaterTransitionTakesOverFromWhereTheEarlierGot) {
    building.TransitionTo(2.0f);
    RunFor(1.0);
    // The new transition starts from the -3 dB reached so far, not from -6, so half of its one
    // second later the volume is -1.5.
    normal.TransitionTo(1.0f);
    RunFor(0.5);
    EXPECT_NEAR(Value("Music.volume"), -1.5f, 1e-3f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Value("Music.volume"), 0.0f);
    // A length of zero applies the values inside the call, without a step.
    building.TransitionTo(0.0f);  // at once
    EXPECT_FLOAT_EQ(Value("Music.volume"), -6.0f);
}

TEST_F(AudioMixerTest, ExposedParameterSetByScriptIsLeftAloneBySnapshotsUntilCleared) {
    EXPECT_TRUE(mixer->SetFloat("volume", -80.0f));
    building.TransitionTo(1.0f);
    RunFor(1.0);
    float volume = 0.0f;
    EXPECT_TRUE(mixer->GetFloat("volume", volume));
    EXPECT_FLOAT_EQ(volume, -80.0f);
    EXPECT_FLOAT_EQ(Value("Music.volume"), -6.0f);
    EXPECT_TRUE(mixer->ClearFloat("volume"));
    // The snapshot's value was kept up beneath the script's, so it shows as soon as the script's
    // value is cleared, with no step between.
    EXPECT_FLOAT_EQ(Value("Master.volume"), -10.0f);
    EXPECT_FALSE(mixer->SetFloat("Music.volume", 0.0f));  // not exposed
    EXPECT_TRUE(LogContains("no exposed parameter 'Music.volume'", LogKind::Error));
    EXPECT_FALSE(mixer->GetFloat("pitch", volume));

    const auto& journal = engine().Service<AudioSystem>().Journal();
    // Only the three accepted changes are recorded. The refused SetFloat and the reads leave no
    // entry.
    ASSERT_EQ(journal.size(), 3u);
    EXPECT_EQ(journal[0].kind, AudioEvent::Kind::SetParameter);
    EXPECT_EQ(journal[0].name, "volume");
    EXPECT_FLOAT_EQ(journal[0].value, -80.0f);
    EXPECT_EQ(journal[1].kind, AudioEvent::Kind::Transition);
    EXPECT_EQ(journal[1].name, "Building");
    EXPECT_FLOAT_EQ(journal[1].time, 1.0f);
    EXPECT_EQ(journal[2].kind, AudioEvent::Kind::ClearParameter);
}

TEST_F(AudioMixerTest, SourcesThroughAGroupHearItsVolumeAndTheMasters) {
    // 5000 frames at 1000 Hz last 5 s, so both sounds are still playing after the two steps.
    Write("Audios/AudioClip/music.wav", testing::WavBytes(1000, 1, 16, 5000));
    auto* music = Make("park")->AddComponent<AudioSource>();
    music->SetClip(Resources::Load<AudioClip>("Audios/AudioClip/music"));
    music->output = mixer->FindGroup("Music");
    music->volume = 0.5f;
    auto* direct = Make("sfx")->AddComponent<AudioSource>();
    direct->SetClip(music->Clip());
    music->Play();
    direct->Play();
    building.TransitionTo(0.0f);  // -6 dB on music, -10 dB on master
    Step();
    // A reference, so the second loop sees the gains worked out by the later step.
    const auto& voices = engine().Service<AudioSystem>().Voices();
    ASSERT_EQ(voices.size(), 2u);
    for (auto& v : voices) {
        if (v.source == music) {
            // Decibels add up along the way from group to master: -6 - 10 = -16 dB, a factor of
            // about 0.158, which with the source volume of 0.5 gives about 0.079.
            EXPECT_NEAR(v.gain, 0.5f * std::pow(10.0f, -16.0f / 20.0f), 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(v.gain, 1.0f);  // no group: the mixer does not touch it
        }
    }
    mixer->SetFloat("volume", -80.0f);  // the sound switch off
    Step();
    for (auto& v : voices) {
        if (v.source == music) {
            // Exactly zero is expected, not merely a tiny gain: -80 dB on the master counts as
            // silence.
            EXPECT_EQ(v.gain, 0.0f);
        }
    }
}

TEST_F(AudioMixerTest, EveryEngineStartsFromTheStartSnapshot) {
    building.TransitionTo(0.0f);
    mixer->SetFloat("volume", -80.0f);
    // The fixture still holds the mixer across the restart, so both the snapshot's values and the
    // script's must be dropped from the same object.
    Restart();
    EXPECT_FLOAT_EQ(Value("Music.volume"), 0.0f);
    EXPECT_FLOAT_EQ(Value("Master.volume"), 0.0f);
}

TEST_F(AudioMixerTest, BrokenMixerFileNamesTheFaultAndLoadsNothing) {
    // Each fault names the path to the bad entry. The third and fourth files refer to a parameter
    // that is not declared, and the last to a snapshot that is not there.
    const std::pair<const char*, const char*> cases[] = {
        {"[", "not valid JSON"},
        {R"({ "parameters": { "Master.volume": "loud" } })", "parameters.Master.volume: expected a number"},
        {R"({ "parameters": {}, "exposed": { "volume": "Master.volume" } })", "exposed.volume: no parameter"},
        {R"({ "parameters": { "a": 0 }, "snapshots": { "S": { "b": 1 } } })", "snapshots.S.b"},
        {R"({ "parameters": { "a": 0 }, "startSnapshot": "S" })", "startSnapshot: no snapshot"},
    };
    int n = 0;
    for (auto& [content, fault] : cases) {
        const std::string path = "Audios/Mixers/broken" + std::to_string(n++);
        Write(path + ".json", content);
        ClearLog();
        EXPECT_EQ(Resources::Load<AudioMixer>(path), nullptr) << content;
        EXPECT_TRUE(LogContains(fault, LogKind::Error)) << content;
    }
    // A failed lookup returns an empty handle that tests as false. Using it anyway logs an error
    // and does not crash.
    EXPECT_FALSE(mixer->FindSnapshot("Indoor"));
    mixer->FindSnapshot("Indoor").TransitionTo(1.0f);
    EXPECT_TRUE(LogContains("empty audio mixer snapshot", LogKind::Error));
}

TEST_F(AudioMixerTest, ContentNamesMixerPartsAsMixerPathColonName) {
    Write("Audios/AudioClip/music.wav", testing::WavBytes(1000, 1, 16, 100));
    Write("Prefabs/Park.json", R"({"name": "Park", "components": [
        {"type": "AudioSource", "clip": "Audios/AudioClip/music", "volume": 0.7, "loop": true, "output": "Audios/Mixers/Test:Music"},
        {"type": "SnapshotUser", "indoor": "Audios/Mixers/Test:Building"}]})");
    auto park = Resources::Load<Template>("Prefabs/Park");
    ASSERT_NE(park, nullptr);
    Object* o = park->Instantiate();
    auto* music = o->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Clip(), Resources::Load<AudioClip>("Audios/AudioClip/music"));
    EXPECT_FLOAT_EQ(music->volume, 0.7f);
    // The path before the colon resolves to the very mixer the fixture holds, so changes made
    // through either are seen by both.
    EXPECT_EQ(music->output.mixer, mixer);
    EXPECT_EQ(music->output.Name(), "Music");
    EXPECT_EQ(o->GetComponent<SnapshotUser>()->indoor.Name(), "Building");

    // A bad reference makes the whole prefab fail to load. The first file has a valid mixer but an
    // unknown snapshot, the second lacks the colon that separates mixer from group.
    Write("Prefabs/Bad.json", R"({"name": "Bad", "components": [{"type": "SnapshotUser", "indoor": "Audios/Mixers/Test:Indoor"}]})");
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Bad"), nullptr);
    EXPECT_TRUE(ErrorNames({"Prefabs/Bad", "SnapshotUser.indoor", "has no snapshot 'Indoor'"}));
    Write("Prefabs/Bad2.json", R"({"name": "Bad2", "components": [{"type": "AudioSource", "output": "Music"}]})");
    EXPECT_EQ(Resources::Load<Template>("Prefabs/Bad2"), nullptr);
    EXPECT_TRUE(ErrorNames({"AudioSource.output", "<mixer path>:<group name>"}));
}

}  // namespace
}  // namespace engine
