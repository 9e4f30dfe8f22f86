#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// An animator controller: the states a model can be in and the parameters that drive it. A plain
// record shared by every animator that uses it; animators compare controllers by identity.
//   { "defaultState": "Idle",
//     "states": [ { "name": "Idle" }, { "name": "Cut", "length": 0.6, "loop": false, "trigger": "cut" } ],
//     "parameters": [ { "name": "speed", "type": "float", "default": 0 }, { "name": "cut", "type": "trigger" } ] }
// A state's "trigger" names a trigger parameter that starts it; a state that does not loop goes on to
// its "next" state (the default state when none is named) at the end of its length.
struct AnimatorController {
    struct State {
        std::string name;
        float length = 1.0f;  // seconds at playback speed 1
        bool loop = true;
        int next = 0;         // index of the state that follows a non-looping one
        int trigger = -1;     // index of the trigger parameter that starts this state, or -1
    };
    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultValue = 0.0f;  // floats, ints and bools (0 or 1) alike
    };

    std::vector<State> states;
    std::vector<Parameter> parameters;
    int defaultState = 0;

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

template <>
struct ResourceLoader<AnimatorController> {
    static constexpr const char* kKind = "animator controller";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<AnimatorController> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
