#pragma once
#include <memory>
#include <string>

#include "engine/audio/MixerPartCodec.h"

namespace engine {

struct AudioMixer;

// One group of a mixer, where a source sends its sound. In content: "<mixer resource path>:<group name>".
struct AudioMixerGroup {
    static constexpr const char* kKind = "group";
    std::shared_ptr<const AudioMixer> mixer;
    int index = -1;

    explicit operator bool() const { return mixer && index >= 0; }
    const std::string& Name() const;
    // The linear gain of this group now, "Master" included.
    float Gain() const;
    static int Find(const AudioMixer& mixer, const std::string& name);
};

template <>
struct FieldCodec<AudioMixerGroup, void> : MixerPartCodec<AudioMixerGroup> {};

}  // namespace engine
