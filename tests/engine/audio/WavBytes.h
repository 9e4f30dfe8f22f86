/*
 * Builds a WAV file in memory for the audio tests: a fixed 44-byte header followed by one constant
 * sample repeated for every frame and channel.
 */
#pragma once
#include <cstdint>
#include <cstring>
#include <string>

namespace engine::testing {

// The bytes of a small WAV file: `frames` frames of a constant sample value, in the given layout.
inline std::string WavBytes(int sampleRate, int channels, int bits, int frames, std::uint16_t format = 1,
                            double value = 0.5) {
    std::string out;
    // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte order.
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { out.push_back(static_cast<char>(v)); out.push_back(static_cast<char>(v >> 8)); };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(frames * channels * bits / 8);
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    u32(36 + dataSize);
    out += "WAVEfmt ";
    u32(16);
    u16(format);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(sampleRate));
    u32(static_cast<std::uint32_t>(sampleRate * channels * bits / 8));
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(static_cast<std::uint16_t>(bits));
    out += "data";
    u32(dataSize);
    for (int i = 0; i < frames * channels; ++i) {
        if (format == 3) {
            float f = static_cast<float>(value);
            std::uint32_t v;
            std::memcpy(&v, &f, 4);
            u32(v);
        } else if (bits == 8) {
            // 8-bit samples are unsigned around 128, so 0.5 becomes 128 + 63 = 191.
            out.push_back(static_cast<char>(128 + static_cast<int>(value * 127)));
        } else {
            // The 64-bit shift keeps 32-bit samples from overflowing. At 16 bits, 0.5 gives 16383.
            const auto v = static_cast<std::int64_t>(value * ((1LL << (bits - 1)) - 1));
            for (int b = 0; b < bits / 8; ++b) out.push_back(static_cast<char>(v >> (8 * b)));
        }
    }
    return out;
}

}  // namespace engine::testing
