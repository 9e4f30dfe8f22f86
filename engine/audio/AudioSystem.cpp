/*
 * Advances mixer transitions, sources and one-shots once a frame, then rebuilds the list of voices
 * for an audio output. One-shots enter through AddOneShot; Run ages them and drops the finished
 * ones before ListVoices reads them. Loudness comes from GainOf and GroupGain, which read a
 * per-mixer state that StateOf creates on first use. Mixer changes also go through Record into a
 * journal of bounded length.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

// -80 dB and below is silence, as mixers count it.
float DecibelsToGain(float db) { return db <= -80.0f ? 0.0f : std::pow(10.0f, db / 20.0f); }

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : clock_(engine.GetClock()) { engine.RunAt(Stage::Animation, this); }

void AudioSystem::Run(Stage) {
    // Mixers follow scaled time, so a transition slows down with the game; the sources and
    // one-shots below follow unscaled time.
    for (auto& state : mixers_) StepMixer(state, clock_.deltaTime);
    const double dt = clock_.unscaledDeltaTime;
    for (AudioSource* source : sources_.Items()) source->Step(dt);
    std::erase_if(oneShots_, [dt](OneShot& shot) {
        shot.position += dt;
        const AudioSource* source = shot.source.Get();
        // A one-shot ends with its clip, or early when its source is gone or inactive. ListVoices
        // relies on this, as it dereferences the handle without a test.
        return !source || !source->IsActiveAndEnabled() || shot.position >= shot.clip->Length();
    });
    ListVoices();
}

void AudioSystem::ListVoices() {
    voices_.clear();
    for (AudioSource* live : sources_.Items()) {
        AudioSource& source = *live;
        if (!source.MainPlaying() && !source.IsPaused()) continue;
        voices_.push_back({source.VoiceId(), source.Clip(), &source, source.Time(), GainOf(source), source.loop,
                           source.IsPaused(), false});
    }
    for (auto& shot : oneShots_) {
        AudioSource& source = *shot.source;
        voices_.push_back({shot.id, shot.clip, shot.source, shot.position, GainOf(source) * shot.volumeScale, false,
                           false, true});
    }
}

float AudioSystem::GainOf(const AudioSource& source) {
    const float gain = std::clamp(source.volume, 0.0f, 1.0f);
    return source.output ? gain * GroupGain(*source.output.mixer, source.output.index) : gain;
}

void AudioSystem::Record(AudioEvent event) {
    // Stamped here, so a frame number set by the caller is overwritten.
    event.frame = Time::FrameCount();
    journal_.push_back(std::move(event));
    if (journal_.size() > kJournalLength) journal_.pop_front();
}

void AudioSystem::AddOneShot(AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    oneShots_.push_back({NextVoiceId(), &source, std::move(clip), volumeScale, 0.0});
}

void AudioSystem::StopOneShots(const AudioSource& source) {
    std::erase_if(oneShots_, [&](const OneShot& shot) { return shot.source.Get() == &source; });
}

bool AudioSystem::HasOneShots(const AudioSource& source) const {
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return shot.source.Get() == &source; });
}

// --- mixers ---

AudioSystem::MixerState& AudioSystem::StateOf(const AudioMixer& mixer) {
    // Searches by address. The returned reference holds only until another mixer is added, since
    // mixers_ may then reallocate.
    for (auto& state : mixers_)
        if (state.mixer.get() == &mixer) return state;
    MixerState state;
    // Shared ownership keeps the mixer alive, so no other mixer can turn up at the same address.
    // The mixer must itself be owned by a shared_ptr.
    state.mixer = mixer.shared_from_this();
    for (auto& p : mixer.parameters) state.values.push_back(p.defaultValue);
    if (mixer.startSnapshot >= 0) state.values = mixer.snapshots[mixer.startSnapshot].values;
    state.held.assign(state.values.size(), false);
    state.snapshot = mixer.startSnapshot;
    mixers_.push_back(std::move(state));
    return mixers_.back();
}

void AudioSystem::StepMixer(MixerState& state, double dt) {
    if (!state.moving) return;
    state.elapsed += dt;
    // Reaching the end is exact, whatever the frame times added up to.
    const bool done = state.elapsed >= state.duration - 1e-6;
    // At 0.5 s of a 1 s transition t is 0.5, so a value going from -20 to 0 stands at -10. A zero
    // duration counts as done and never reaches the division.
    const float t = done ? 1.0f : static_cast<float>(state.elapsed / state.duration);
    const auto& to = state.mixer->snapshots[state.snapshot].values;
    for (std::size_t p = 0; p < to.size(); ++p)
        if (!state.held[p]) state.values[p] = done ? to[p] : state.from[p] + (to[p] - state.from[p]) * t;
    state.moving = !done;
}

bool AudioSystem::SetExposed(const AudioMixer& mixer, int exposed, float value) {
    MixerState& state = StateOf(mixer);
    const int p = mixer.exposed[exposed].parameter;
    state.values[p] = value;
    // From here on StepMixer leaves this value alone, until ClearExposed.
    state.held[p] = true;
    Record(AudioEvent::Mixer(AudioEvent::Kind::SetParameter, mixer.exposed[exposed].name, value));
    return true;
}

void AudioSystem::ClearExposed(const AudioMixer& mixer, int exposed) {
    MixerState& state = StateOf(mixer);
    const int p = mixer.exposed[exposed].parameter;
    state.held[p] = false;
    // Back to what the snapshots say: the one in force, or the one a running transition heads for.
    state.values[p] = state.snapshot >= 0 ? mixer.snapshots[state.snapshot].values[p] : mixer.parameters[p].defaultValue;
    Record(AudioEvent::Mixer(AudioEvent::Kind::ClearParameter, mixer.exposed[exposed].name, state.values[p]));
}

void AudioSystem::TransitionTo(const AudioMixer& mixer, int snapshot, float seconds) {
    MixerState& state = StateOf(mixer);
    // Starting from the current values lets a transition that interrupts another go on without a
    // jump.
    state.from = state.values;
    state.snapshot = snapshot;
    state.duration = seconds;
    state.elapsed = 0.0;
    state.moving = true;
    Record(AudioEvent::Mixer(AudioEvent::Kind::Transition, mixer.snapshots[snapshot].name, 0.0f, seconds));
    // Lands now instead of at the next Run, so a Value call right after reads the snapshot's
    // value, unless it is held.
    if (seconds <= 0.0f) StepMixer(state, 0.0);
}

float AudioSystem::Value(const AudioMixer& mixer, int parameter) { return StateOf(mixer).values[parameter]; }

float AudioSystem::GroupGain(const AudioMixer& mixer, int group) {
    MixerState& state = StateOf(mixer);
    float db = state.values[mixer.groupVolume[group]];
    // Decibels add where gains multiply: -6 for the group and -14 for the master make -20, a gain
    // of 0.1. The test keeps the master group from counting twice.
    if (mixer.master >= 0 && mixer.master != group) db += state.values[mixer.groupVolume[mixer.master]];
    return DecibelsToGain(db);
}

}  // namespace engine
