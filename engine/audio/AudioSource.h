#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"
#include "engine/resources/Reflect.h"

namespace engine {

// Plays a clip: its own main sound (play, pause, stop, loop, a start position) and any number of
// overlapping one-shots. Sound runs in real time, whatever the time scale. Headless, nothing is heard:
// the audio subsystem lists what sounds (for an output) and records every play (for tests).
class AudioSource final : public Component {
public:
    static void Reflect(FieldRegistrar<AudioSource>& r);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // A new clip stops the main sound.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume = 1.0f;       // 0..1
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the source becomes enabled and active
    AudioMixerGroup output;    // the mixer group it sounds through; none: straight to the output

    // Plays the main sound from Time(): the start after a stop or the end, where it was after a pause.
    // A disabled or inactive source, or one without a clip, plays nothing and says so in the log.
    void Play();
    void Pause();
    void UnPause();
    // Stops the main sound and its one-shots; the position goes back to the start.
    void Stop();
    // Plays a clip once over whatever sounds, at this source's volume times the scale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The main sound or a one-shot is sounding (a paused main sound is not).
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }

    // Position of the main sound, in seconds; setting it while playing jumps there.
    double Time() const { return time_; }
    void SetTime(double seconds);

    // One step of the main sound by dt real seconds (the audio subsystem calls this).
    void Step(double dt);
    std::uint64_t VoiceId() const { return voiceId_; }
    bool MainPlaying() const { return playing_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    void Note(AudioEvent::Kind kind, std::shared_ptr<const AudioClip> clip, float gain) const;

    std::shared_ptr<AudioClip> clip_;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    std::uint64_t voiceId_ = 0;
    int liveSlot_ = -1;
};

}  // namespace engine
