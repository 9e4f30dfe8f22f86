#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

// A sound from a WAV file (PCM of 8, 16, 24 or 32 bits, or 32-bit float), held as 16-bit samples,
// channels interleaved.
struct AudioClip {
    std::string name;  // the file's name without its extension ("win")
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double Length() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

template <>
struct ResourceLoader<AudioClip> {
    static constexpr const char* kKind = "audio clip";
    static constexpr std::array<const char*, 1> kExtensions{".wav"};
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
