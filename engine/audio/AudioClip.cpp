/*
 * Decodes a WAV file into interleaved 16-bit samples. Load reads the whole file into memory and
 * walks its chunks, letting ReadFormat check the format and remembering where the sample data
 * lies; it converts only after the walk, so the two chunks may come in either order. Sample then
 * brings each value to 16 bits and relies on ReadFormat having let through only the layouts it
 * handles. Failures set error and return null.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/resources/ContentKinds.h"

namespace engine {

ENGINE_REGISTER_CONTENT_FOLDER(AudioClip, "Audios");
namespace {

// Format codes of the WAV format chunk; the extensible one only says that the real code stands
// further on.
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// WAV numbers are little-endian: the bytes 44 AC 00 00 give 44100. The top byte is made unsigned
// first, since shifting it as an int could reach the sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

// Wider integers lose their low bytes: 24 bits drop one, 32 bits drop two. Unsigned 8-bit values
// are centred and scaled, so 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
std::int16_t Sample(const std::uint8_t* p, std::uint16_t format, int bits) {
    if (format == kFloat) {
        float f;
        std::memcpy(&f, p, sizeof f);
        // NaN would slip through both comparisons below, and converting it to an integer is
        // undefined.
        if (!(f == f)) f = 0.0f;  // NaN
        f = f < -1.0f ? -1.0f : f > 1.0f ? 1.0f : f;
        return static_cast<std::int16_t>(f * 32767.0f);
    }
    switch (bits) {
        case 8: return static_cast<std::int16_t>((p[0] - 128) << 8);
        case 16: return static_cast<std::int16_t>(U16(p));
        case 24: return static_cast<std::int16_t>(U16(p + 1));
        default: return static_cast<std::int16_t>(U16(p + 2));
    }
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

bool ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "format chunk too short";
        return false;
    }
    f.code = U16(p);
    f.channels = U16(p + 2);
    f.sampleRate = static_cast<int>(U32(p + 4));
    f.bits = U16(p + 14);
    // A chunk too short to hold the sub-format keeps the extensible code and is refused below.
    if (f.code == kExtensible && size >= 26) f.code = U16(p + 24);  // the sub-format's first two bytes
    const bool pcm = f.code == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool flt = f.code == kFloat && f.bits == 32;
    if (!pcm && !flt) {
        error = "unsupported sample format " + std::to_string(f.code) + " with " + std::to_string(f.bits) + " bits";
        return false;
    }
    if (f.channels < 1 || f.channels > 8 || f.sampleRate < 1000 || f.sampleRate > 384000) {
        error = "implausible " + std::to_string(f.channels) + " channels at " + std::to_string(f.sampleRate) + " Hz";
        return false;
    }
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> ResourceLoader<AudioClip>::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened has no bytes and ends here too.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return nullptr;
    }
    Format format;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        // The loop condition keeps at + 8 within the file, so the subtraction cannot wrap; a chunk
        // that claims more than is left is cut at the file's end.
        const std::size_t available = std::min(size, bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (!ReadFormat(chunk + 8, static_cast<std::uint32_t>(available), format, error)) return nullptr;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = available;  // a cut-off file keeps what it has
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even length
    }
    // ReadFormat accepts only codes 1 and 3, so 0 means no format chunk was met.
    if (format.code == 0) {
        error = "no format chunk";
        return nullptr;
    }
    if (!data) {
        error = "no data chunk";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = file.stem().string();
    clip->sampleRate = format.sampleRate;
    clip->channels = format.channels;
    const std::size_t step = format.bits / 8;
    // Whole frames only: 10 bytes of 16-bit stereo give 10 / 4 = 2 frames, and the last 2 bytes
    // are dropped.
    const std::size_t frames = dataSize / (step * format.channels);
    clip->samples.resize(frames * format.channels);
    for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = Sample(data + i * step, format.code, format.bits);
    return clip;
}

}  // namespace engine
