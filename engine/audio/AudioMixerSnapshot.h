#pragma once
#include <memory>
#include <string>

#include "engine/audio/MixerPartCodec.h"

namespace engine {

struct AudioMixer;

// One snapshot of a mixer. In content: "<mixer resource path>:<snapshot name>".
struct AudioMixerSnapshot {
    static constexpr const char* kKind = "snapshot";
    std::shared_ptr<const AudioMixer> mixer;
    int index = -1;

    explicit operator bool() const { return mixer && index >= 0; }
    const std::string& Name() const;
    // Moves every parameter that no script holds from its current value to this snapshot's, linearly
    // over `seconds` of scaled time; 0 or less applies it at once. A later transition takes over
    // from wherever the earlier one had got to.
    void TransitionTo(float seconds) const;
    static int Find(const AudioMixer& mixer, const std::string& name);
};

template <>
struct FieldCodec<AudioMixerSnapshot, void> : MixerPartCodec<AudioMixerSnapshot> {};

}  // namespace engine
