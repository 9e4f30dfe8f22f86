#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"

namespace engine {

// One sound that is sounding (or paused) now: what an audio output plays. A voice keeps its id from
// the start of a play to its end; a restart or a jump in position is a new voice.
struct AudioVoice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    Handle<AudioSource> source;
    double position = 0.0;  // seconds into the clip
    float gain = 1.0f;      // linear: volume, one-shot scale and mixer group together
    bool loop = false;
    bool paused = false;
    bool oneShot = false;
};

}  // namespace engine
