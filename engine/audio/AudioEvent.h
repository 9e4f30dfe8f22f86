#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct AudioClip;

// One thing the audio did, as the headless run records it for tests.
struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Pause, UnPause, Stop, SetParameter, ClearParameter, Transition };

    Kind kind = Kind::Play;
    std::int64_t frame = 0;                  // the frame count when it happened
    std::string source;                      // name of the source's object; empty for the mixer
    std::shared_ptr<const AudioClip> clip;   // plays
    float volume = 0.0f;                     // plays: the source's volume times the one-shot's scale
    float time = 0.0f;                       // Play: the position it starts from; Transition: seconds
    std::string name;                        // parameter or snapshot name
    float value = 0.0f;                      // SetParameter

    static AudioEvent Sound(Kind kind, std::string source, std::shared_ptr<const AudioClip> clip, float volume,
                            float time) {
        AudioEvent e;
        e.kind = kind;
        e.source = std::move(source);
        e.clip = std::move(clip);
        e.volume = volume;
        e.time = time;
        return e;
    }
    static AudioEvent Mixer(Kind kind, std::string name, float value, float seconds = 0.0f) {
        AudioEvent e;
        e.kind = kind;
        e.name = std::move(name);
        e.value = value;
        e.time = seconds;
        return e;
    }
};

}  // namespace engine
