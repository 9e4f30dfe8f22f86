#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioSystem;
struct AudioClip;

// Plays through SDL_mixer what the engine's audio says sounds, after each frame: a new voice starts
// on a free channel (from its position, looping or not), a voice's gain and pause follow the engine,
// and a voice the engine no longer lists stops. Without an audio device it stays silent (logged once).
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool Ok() const { return open_; }
    void Update(const AudioSystem& audio);
    // Channels sounding now.
    int Playing() const;

private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;  // in the device's format
    };
    struct Playback {
        std::uint64_t voice = 0;
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // a view into the converted clip, freed when it stops
        bool seen = false;
    };

    const std::vector<std::uint8_t>* BytesOf(const std::shared_ptr<const AudioClip>& clip);
    void Stop(Playback& p);

    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    std::uint16_t format_ = 0;
    std::unordered_map<const AudioClip*, Converted> converted_;
    std::vector<Playback> playing_;
    long long updates_ = 0;
};

}  // namespace engine
