/*
 * Turns a JSON value into a reference to a named part of an audio mixer: it splits the text, loads
 * the mixer, then asks the part type for the index of the name. Null gives an empty reference, and
 * a failure leaves the output untouched.
 */
#pragma once
// Content reader shared by the parts of a mixer that content names: "<mixer resource path>:<name>".
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"
#include "engine/resources/Resources.h"

namespace engine {

class ContentContext;
template <class T, class Enable>
struct FieldCodec;

// Part supplies kKind, a static Find that is negative for an unknown name, and the members mixer
// and index.
template <class Part>
struct MixerPartCodec {
    static constexpr const char* kName = "mixer part";
    static bool Read(const nlohmann::json& v, Part& out, ContentContext&, std::string& error) {
        if (v.is_null()) {
            out = Part{};
            return true;
        }
        const std::string text = v.is_string() ? v.get<std::string>() : std::string();
        // The last colon splits, so "a:b:Music" is path "a:b" and name "Music"; a name cannot
        // contain a colon itself.
        const std::size_t colon = text.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
            error = std::string("expected \"<mixer path>:<") + Part::kKind + " name>\", got " + v.dump();
            return false;
        }
        auto mixer = Resources::Load<AudioMixer>(text.substr(0, colon));
        if (!mixer) {
            error = "missing audio mixer '" + text.substr(0, colon) + "'";
            return false;
        }
        const int index = Part::Find(*mixer, text.substr(colon + 1));
        if (index < 0) {
            error = std::string("audio mixer '") + text.substr(0, colon) + "' has no " + Part::kKind + " '" +
                    text.substr(colon + 1) + "'";
            return false;
        }
        out.mixer = std::move(mixer);
        out.index = index;
        return true;
    }
};

}  // namespace engine
