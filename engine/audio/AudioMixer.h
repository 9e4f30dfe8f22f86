#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

struct AudioMixerSnapshot;
struct AudioMixerGroup;

// An audio mixer: named parameters (a group's "<Group>.volume" in dB, filter settings...), some of them
// exposed to scripts under a name of their own, and snapshots that give every parameter a value.
// Groups are the names before ".volume"; "Master" is heard under every other group.
//   { "parameters": { "Master.volume": 0, "Music.volume": 0, "Music.lowpass": 22000 },
//     "exposed": { "volume": "Master.volume" },
//     "snapshots": { "Normal": {}, "Building": { "Music.volume": -6, "Music.lowpass": 1200 } },
//     "startSnapshot": "Normal" }
// The record is shared and never changes; what it is set to lives in the running engine's audio
// subsystem, so every engine starts from the start snapshot.
struct AudioMixer : std::enable_shared_from_this<AudioMixer> {
    struct Parameter {
        std::string name;
        float defaultValue = 0.0f;
    };
    struct Snapshot {
        std::string name;
        std::vector<float> values;  // one per parameter; unlisted ones at their defaults
    };
    struct Exposed {
        std::string name;
        int parameter = 0;
    };

    std::vector<Parameter> parameters;
    std::vector<Exposed> exposed;
    std::vector<Snapshot> snapshots;
    std::vector<std::string> groups;     // each with its "<Group>.volume" parameter
    std::vector<int> groupVolume;        // parameter index per group
    int startSnapshot = -1;              // -1: parameters start at their defaults
    int master = -1;                     // group index of "Master", or -1

    int FindParameter(std::string_view name) const;
    int FindExposed(std::string_view name) const;

    // Sets an exposed parameter; from then on snapshots leave it alone until it is cleared. False
    // (and an error logged) for a name that is not exposed.
    bool SetFloat(std::string_view name, float value) const;
    // The current value of an exposed parameter; false for a name that is not exposed.
    bool GetFloat(std::string_view name, float& value) const;
    // Hands an exposed parameter back to the snapshots.
    bool ClearFloat(std::string_view name) const;
    // The current value of any parameter by its own name (0 when unknown), for tests and the frontend.
    float ParameterValue(std::string_view name) const;

    AudioMixerSnapshot FindSnapshot(std::string_view name) const;
    AudioMixerGroup FindGroup(std::string_view name) const;
};

template <>
struct ResourceLoader<AudioMixer> {
    static constexpr const char* kKind = "audio mixer";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<AudioMixer> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
