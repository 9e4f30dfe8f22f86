/*
 * Keeps the playback state of a source's main sound and records plays, pauses and stops with the
 * AudioSystem, which also keeps the one-shots. playing_ and paused_ are never both true, and time_
 * is the position that Step moves on. Play and a jump during playback take a new voice id; pausing
 * and resuming keep the old one. OnEnable registers the source, and OnDisable stops and removes
 * it.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

AudioSystem& Audio() { return Engine::Get().Service<AudioSystem>(); }

}  // namespace

ENGINE_REGISTER_COMPONENT(AudioSource);

void AudioSource::Reflect(FieldRegistrar<AudioSource>& r) {
    r.Field("clip", &AudioSource::clip_);
    r.Field("volume", &AudioSource::volume);
    r.Field("loop", &AudioSource::loop);
    r.Field("playOnAwake", &AudioSource::playOnAwake);
    r.Field("output", &AudioSource::output);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    // Stop runs before the swap so that its event carries the old clip. One-shots alone do not
    // cause it and play on.
    if (playing_ || paused_) Stop();
    clip_ = std::move(clip);
}

void AudioSource::Note(AudioEvent::Kind kind, std::shared_ptr<const AudioClip> clip, float gain) const {
    Audio().Record(AudioEvent::Sound(kind, GetObject().Name(), std::move(clip), gain, static_cast<float>(time_)));
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("cannot {} on the disabled or inactive audio source of '{}'", what, GetObject().Name());
    return false;
}

// time_ is left alone, so a call during playback goes on from the current position under a new
// voice id.
void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!clip_) {
        Log::Warning("audio source of '{}' has no clip to play", GetObject().Name());
        return;
    }
    playing_ = true;
    paused_ = false;
    voiceId_ = Audio().NextVoiceId();
    Note(AudioEvent::Kind::Play, clip_, volume);
}

void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    Note(AudioEvent::Kind::Pause, clip_, volume);
}

void AudioSource::UnPause() {
    // paused_ is tested first, so a source with nothing to resume logs no warning.
    if (!paused_ || !CanPlay("unpause")) return;
    paused_ = false;
    playing_ = true;
    Note(AudioEvent::Kind::UnPause, clip_, volume);
}

void AudioSource::Stop() {
    // Has to be read before the lines below clear what it asks about. The event is noted after
    // time_ is reset, so it carries position 0.
    const bool sounding = playing_ || paused_ || Audio().HasOneShots(*this);
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    Audio().StopOneShots(*this);
    if (sounding) Note(AudioEvent::Kind::Stop, clip_, volume);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Error("one-shot without a clip on the audio source of '{}'", GetObject().Name());
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    // Noted before the move below gives clip away. The event gets the product, say 0.5 * 0.5 =
    // 0.25, but AddOneShot only the scale.
    Note(AudioEvent::Kind::PlayOneShot, clip, volume * volumeScale);
    Audio().AddOneShot(*this, std::move(clip), volumeScale);
}

bool AudioSource::IsPlaying() const { return playing_ || Audio().HasOneShots(*this); }

void AudioSource::SetTime(double seconds) {
    const double length = clip_ ? clip_->Length() : 0.0;
    // The negated test sends NaN to 0 as well.
    if (!(seconds >= 0.0)) seconds = 0.0;
    // Keeps the position just inside the clip: 5 in a clip of 2 seconds becomes the last double
    // below 2.
    if (seconds >= length) seconds = length > 0.0 ? std::nextafter(length, 0.0) : 0.0;
    time_ = seconds;
    if (playing_) voiceId_ = Audio().NextVoiceId();  // a jump: the output starts the sound again there
}

void AudioSource::Step(double dt) {
    if (!playing_) return;
    time_ += dt;
    // Play refuses to start without a clip and SetClip stops the sound before a swap, so clip_ is
    // expected to be set here.
    const double length = clip_->Length();
    if (time_ < length) return;
    if (loop && length > 0.0) {
        // Carries the overshoot into the next round: 2.25 in a 2-second clip goes on at 0.25.
        // Length 0 is kept out, as fmod would give NaN.
        time_ = std::fmod(time_, length);
    } else {
        // Running out records no Stop event, and one-shots are left alone.
        playing_ = false;
        time_ = 0.0;
    }
}

void AudioSource::OnEnable() {
    Audio().Add(this, liveSlot_);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stop reaches the AudioSystem through Audio(), so it is run only when there is one.
    if (auto* system = Engine::Get().FindService<AudioSystem>()) {
        Stop();
        system->Remove(liveSlot_);
    }
}

}  // namespace engine
