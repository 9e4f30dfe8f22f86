#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/LiveList.h"

namespace engine {

class AudioSource;
struct AudioClip;
struct AudioMixer;

// The engine's audio: steps the sources and the mixers at the animation stage, keeps the list of
// voices sounding now (read by an audio output after each frame) and the journal of what happened.
// Headless, that is all there is: nothing is heard.
class AudioSystem final : public Subsystem {
public:
    static constexpr std::size_t kJournalLength = 10000;  // oldest entries go first

    explicit AudioSystem(Engine& engine);
    void Run(Stage stage) override;

    // What sounds now, refreshed at each frame's animation stage.
    const std::vector<AudioVoice>& Voices() const { return voices_; }
    // Every play, pause, stop, mixer parameter change and snapshot transition, oldest first.
    const std::deque<AudioEvent>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    void Record(AudioEvent event);

    // --- for sources ---
    void Add(AudioSource* source, int& slot) { sources_.Add(source, slot); }
    void Remove(int& slot) { sources_.Remove(slot); }
    std::uint64_t NextVoiceId() { return ++lastVoiceId_; }
    void AddOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale);
    void StopOneShots(const AudioSource& source);
    bool HasOneShots(const AudioSource& source) const;

    // --- for mixers: what each mixer is set to in this engine ---
    bool SetExposed(const AudioMixer& mixer, int exposed, float value);
    void ClearExposed(const AudioMixer& mixer, int exposed);
    void TransitionTo(const AudioMixer& mixer, int snapshot, float seconds);
    float Value(const AudioMixer& mixer, int parameter);
    // The linear gain of a group of a mixer, its own volume and "Master" together.
    float GroupGain(const AudioMixer& mixer, int group);

private:
    struct OneShot {
        std::uint64_t id;
        Handle<AudioSource> source;
        std::shared_ptr<const AudioClip> clip;
        float volumeScale;
        double position;
    };
    struct MixerState {
        std::shared_ptr<const AudioMixer> mixer;
        std::vector<float> values;
        std::vector<float> from;      // values when the running transition began
        std::vector<bool> held;       // set by a script; snapshots pass it by
        int snapshot = -1;            // the snapshot last transitioned to, or -1
        bool moving = false;          // a transition is under way
        double duration = 0.0;
        double elapsed = 0.0;
    };

    MixerState& StateOf(const AudioMixer& mixer);
    void StepMixer(MixerState& state, double dt);
    float GainOf(const AudioSource& source);
    void ListVoices();

    const Clock& clock_;
    LiveList<AudioSource> sources_;
    std::vector<OneShot> oneShots_;
    std::vector<MixerState> mixers_;
    std::vector<AudioVoice> voices_;
    std::deque<AudioEvent> journal_;
    std::uint64_t lastVoiceId_ = 0;
};

}  // namespace engine
