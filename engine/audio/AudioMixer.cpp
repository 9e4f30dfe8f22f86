/*
 * Reads mixer files and gives scripts their way to the live mixer values. Read builds the record
 * in order: parameters with their groups, then exposed names, snapshots and the start snapshot,
 * which are resolved to indices into the lists built before them. The methods of the mixer, its
 * snapshots and its groups turn a name or handle into such an index and pass it, with the mixer,
 * to the AudioSystem of the running engine, which holds the current values. Nothing here changes a
 * mixer once it is loaded.
 */
#include "engine/audio/AudioMixer.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/IndexByName.h"
#include "engine/resources/ContentKinds.h"
#include "engine/resources/JsonFile.h"

namespace engine {

ENGINE_REGISTER_CONTENT_FOLDER(AudioMixer, "Audios/Mixers");
namespace {

using Json = nlohmann::json;

constexpr std::string_view kVolumeSuffix = ".volume";

bool Read(const Json& doc, AudioMixer& m, std::string& error) {
    if (!doc.is_object() || !doc.contains("parameters") || !doc["parameters"].is_object()) {
        error = "expected an object with a \"parameters\" object";
        return false;
    }
    // items() walks the keys in alphabetical order, not file order, and that order sets the
    // indices. Master.volume, Music.lowpass and Music.volume get 0, 1 and 2; the groups are then
    // Master and Music, with groupVolume 0 and 2.
    for (auto& [name, value] : doc["parameters"].items()) {
        if (!value.is_number()) {
            error = "parameters." + name + ": expected a number, got " + value.dump();
            return false;
        }
        m.parameters.push_back({name, value.get<float>()});
        // The length test keeps a bare ".volume" from making a group without a name.
        if (name.size() > kVolumeSuffix.size() && name.ends_with(kVolumeSuffix)) {
            m.groups.push_back(name.substr(0, name.size() - kVolumeSuffix.size()));
            m.groupVolume.push_back(static_cast<int>(m.parameters.size()) - 1);
            if (m.groups.back() == "Master") m.master = static_cast<int>(m.groups.size()) - 1;
        }
    }
    // Kept in named locals because items() refers to its object, and a temporary would be gone
    // during the loop. A missing section counts as empty.
    const Json exposed = doc.value("exposed", Json::object());
    const Json snapshots = doc.value("snapshots", Json::object());
    if (!exposed.is_object() || !snapshots.is_object()) {
        error = "exposed and snapshots must be objects";
        return false;
    }
    for (auto& [name, target] : exposed.items()) {
        const int p = target.is_string() ? m.FindParameter(target.get<std::string>()) : -1;
        if (p < 0) {
            error = "exposed." + name + ": no parameter " + target.dump();
            return false;
        }
        m.exposed.push_back({name, p});
    }
    for (auto& [name, values] : snapshots.items()) {
        AudioMixer::Snapshot snapshot{name, {}};
        // Starting from the defaults gives values one entry per parameter, so any parameter index
        // fits. With defaults 0, 22000 and 0 for Master.volume, Music.lowpass and Music.volume, a
        // snapshot listing Music.volume -6 and Music.lowpass 1200 ends as 0, 1200, -6.
        for (auto& p : m.parameters) snapshot.values.push_back(p.defaultValue);
        if (!values.is_object()) {
            error = "snapshots." + name + ": expected an object of parameter values";
            return false;
        }
        for (auto& [param, value] : values.items()) {
            const int p = m.FindParameter(param);
            if (p < 0 || !value.is_number()) {
                error = "snapshots." + name + "." + param + ": not a parameter with a number";
                return false;
            }
            snapshot.values[p] = value.get<float>();
        }
        m.snapshots.push_back(std::move(snapshot));
    }
    if (doc.contains("startSnapshot")) {
        const Json& start = doc["startSnapshot"];
        // Needs the snapshots filled above; without the member, startSnapshot stays -1.
        m.startSnapshot = start.is_string() ? AudioMixerSnapshot::Find(m, start.get<std::string>()) : -1;
        if (m.startSnapshot < 0) {
            error = "startSnapshot: no snapshot " + start.dump();
            return false;
        }
    }
    return true;
}

// Asked for on each call, so a shared mixer acts on the engine running at that moment.
AudioSystem& Audio() { return Engine::Get().Service<AudioSystem>(); }

}  // namespace

int AudioMixer::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

int AudioMixer::FindExposed(std::string_view name) const { return IndexByName(exposed, name); }

bool AudioMixer::SetFloat(std::string_view name, float value) const {
    const int e = FindExposed(name);
    if (e < 0) {
        Log::Error("audio mixer has no exposed parameter '{}'", name);
        return false;
    }
    // Passes the index into exposed, while GetFloat passes the parameter index that the entry
    // points to.
    return Audio().SetExposed(*this, e, value);
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const int e = FindExposed(name);
    // Unlike in SetFloat, a miss is not logged; value stays as it was.
    if (e < 0) return false;
    value = Audio().Value(*this, exposed[e].parameter);
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) const {
    const int e = FindExposed(name);
    if (e < 0) return false;
    Audio().ClearExposed(*this, e);
    return true;
}

// Takes the parameter's own name, such as Master.volume, where GetFloat wants the exposed one.
float AudioMixer::ParameterValue(std::string_view name) const {
    const int p = FindParameter(name);
    return p < 0 ? 0.0f : Audio().Value(*this, p);
}

AudioMixerSnapshot AudioMixer::FindSnapshot(std::string_view name) const {
    const int s = AudioMixerSnapshot::Find(*this, std::string(name));
    if (s < 0) return {};
    // shared_from_this needs a mixer owned by a shared_ptr, as Load makes it; the handle then
    // keeps the mixer alive.
    return {shared_from_this(), s};
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name) const {
    const int g = AudioMixerGroup::Find(*this, std::string(name));
    if (g < 0) return {};
    return {shared_from_this(), g};
}

int AudioMixerSnapshot::Find(const AudioMixer& mixer, const std::string& name) {
    return IndexByName(mixer.snapshots, name);
}

// Call only on a handle that tests true: mixer and index are used unchecked.
const std::string& AudioMixerSnapshot::Name() const { return mixer->snapshots[index].name; }

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (!*this) {
        Log::Error("transition to an empty audio mixer snapshot");
        return;
    }
    Audio().TransitionTo(*mixer, index, seconds);
}

int AudioMixerGroup::Find(const AudioMixer& mixer, const std::string& name) { return IndexByName(mixer.groups, name); }

const std::string& AudioMixerGroup::Name() const { return mixer->groups[index]; }

// Without a group the gain is 1, which leaves a sound as loud as it was.
float AudioMixerGroup::Gain() const { return *this ? Audio().GroupGain(*mixer, index) : 1.0f; }

std::shared_ptr<AudioMixer> ResourceLoader<AudioMixer>::Load(const std::filesystem::path& file, std::string& error) {
    Json doc;
    if (!ReadJsonFile(file, doc, error)) return nullptr;
    auto mixer = std::make_shared<AudioMixer>();
    if (!Read(doc, *mixer, error)) return nullptr;
    return mixer;
}

}  // namespace engine
