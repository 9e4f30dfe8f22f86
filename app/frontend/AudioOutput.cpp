/*
 * Keeps SDL_mixer's channels in step with the engine's list of voices. The constructor opens the
 * device and records its format; Update then matches voices to playbacks by id, starts new ones on
 * bytes that BytesOf has converted to that format, and stops those no longer listed. Playing
 * chunks point straight into the converted bytes, so a cache entry has to outlive the chunks made
 * from it. When the device cannot be opened, open_ stays false and Update, Playing and the
 * destructor do nothing.
 */
#include "app/frontend/AudioOutput.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints its own lines on standard error when it finds no sound card; the game says so once,
// in its own words. The library stays loaded, so the handler holds when SDL opens it.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Loaded at run time, so a machine without ALSA simply skips this step.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NODELETE);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaError);
}

}  // namespace

AudioOutput::AudioOutput() {
    SilenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no audio ({}): the game plays silent", SDL_GetError());
        return;
    }
    // Two channels and a buffer of 1024 sample frames, about 23 ms of delay at 44100 Hz.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("no audio device ({}): the game plays silent", Mix_GetError());
        // Undone here because the destructor returns early when open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may differ from what was asked for; conversion and start offsets depend on the
    // values it reports.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

AudioOutput::~AudioOutput() {
    if (!open_) return;
    // Chunks are freed while the mixer is still open and before the converted bytes go away with
    // the members.
    for (Playback& p : playing_) Stop(p);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the clip in the device's format, converting it on first use. A null or empty clip, a bad
// rate or channel count, or a failed conversion setup gives null. The pointer stays good until the
// entry is erased, since a rehash of the map does not move its elements.
const std::vector<std::uint8_t>* AudioOutput::BytesOf(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0 || clip->channels <= 0) return nullptr;
    Converted& c = converted_[clip.get()];
    // The key is a bare address, which a new clip may reuse after an old one is freed; comparing
    // the locked pointer catches that. A fresh entry holds an empty weak pointer and so falls
    // through to the conversion.
    if (c.clip.lock() == clip) return &c.bytes;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Error("cannot convert the sound '{}' for the audio device: {}", clip->name, SDL_GetError());
        converted_.erase(clip.get());
        return nullptr;
    }
    cvt.len = static_cast<int>(clip->samples.size() * sizeof(std::int16_t));
    // SDL converts in place, so the buffer needs room for the largest stage. Mono at 22050 Hz
    // turned into stereo at 44100 Hz takes four times the bytes.
    c.bytes.assign(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(std::max(cvt.len_mult, 1)), 0);
    std::memcpy(c.bytes.data(), clip->samples.data(), static_cast<std::size_t>(cvt.len));
    cvt.buf = c.bytes.data();
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    c.bytes.resize(static_cast<std::size_t>(cvt.len_cvt));
    c.clip = clip;
    return &c.bytes;
}

void AudioOutput::Stop(Playback& p) {
    // The channel is halted before its chunk is freed. Channel -1 then marks the playback for
    // removal in Update, and a second call does nothing.
    if (p.channel >= 0) Mix_HaltChannel(p.channel);
    if (p.chunk) Mix_FreeChunk(p.chunk);
    p.channel = -1;
    p.chunk = nullptr;
}

void AudioOutput::Update(const AudioSystem& audio) {
    if (!open_) return;
    // Marks every playback unseen; those still unmarked after the walk over the voices are
    // stopped.
    for (Playback& p : playing_) p.seen = false;
    for (const AudioVoice& voice : audio.Voices()) {
        auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playback& p) { return p.voice == voice.id; });
        if (it == playing_.end()) {
            const auto* bytes = BytesOf(voice.clip);
            if (!bytes) continue;
            // Start where the engine says the voice is, on a whole frame of the device's format.
            const std::size_t frameBytes = static_cast<std::size_t>(channels_) * (SDL_AUDIO_BITSIZE(format_) / 8);
            // Cutting to a whole frame before multiplying keeps left and right in place. Half a
            // second at 44100 Hz in 16-bit stereo is 22050 frames * 4 = 88200 bytes.
            std::size_t offset = static_cast<std::size_t>(std::max(voice.position, 0.0) * frequency_) * frameBytes;
            if (offset >= bytes->size()) continue;
            // The chunk refers to these bytes without copying them, and freeing it leaves them
            // alone.
            Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes->data() + offset),
                                                 static_cast<Uint32>(bytes->size() - offset));
            // The first -1 asks for any free channel. A voice that gets none is not recorded, so
            // the next Update tries it again.
            const int channel = chunk ? Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0) : -1;
            if (channel < 0) {
                if (chunk) Mix_FreeChunk(chunk);
                continue;  // every channel busy: this one goes unheard
            }
            playing_.push_back({voice.id, channel, chunk, false});
            it = playing_.end() - 1;
        }
        it->seen = true;
        Mix_Volume(it->channel, static_cast<int>(std::lround(std::clamp(voice.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
        if (voice.paused != (Mix_Paused(it->channel) != 0)) {
            if (voice.paused) Mix_Pause(it->channel);
            else Mix_Resume(it->channel);
        }
    }
    for (Playback& p : playing_)
        if (!p.seen) Stop(p);
    std::erase_if(playing_, [](const Playback& p) { return p.channel < 0; });
    // Every 600 updates, ten seconds at 60 frames a second, the bytes of clips that no longer
    // exist are dropped. This follows the stops above, so no playback of an unlisted voice still
    // reads them.
    if (++updates_ % 600 == 0) std::erase_if(converted_, [](const auto& entry) { return entry.second.clip.expired(); });
}

// Asking for -1 counts over all channels, and a paused one is included.
int AudioOutput::Playing() const { return open_ ? Mix_Playing(-1) : 0; }

}  // namespace engine
