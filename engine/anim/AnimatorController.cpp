/*
 * Turns a controller's JSON file into a checked record in which the names of triggers and states
 * have become indices. Load parses the file and hands it to Read, which takes parameters first,
 * then states, then the default state, then the links between states, because the later stages
 * look names up in what the earlier ones filled. The first problem ends the load: error is filled,
 * with the list position in front for a list entry, and Load returns null.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/resources/IndexByName.h"
#include "engine/resources/ContentKinds.h"
#include "engine/resources/JsonFile.h"

namespace engine {

ENGINE_REGISTER_CONTENT_FOLDER(AnimatorController, "Animations");
namespace {

using Json = nlohmann::json;

bool ReadParameter(const Json& j, AnimatorController::Parameter& out, std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "expected { \"name\": ..., \"type\": ... }, got " + j.dump();
        return false;
    }
    out.name = j["name"].get<std::string>();
    // Stands when the entry gives no type.
    std::string type = "float";
    if (!ReadJsonMember(j, "type", type, error)) return false;
    if (type == "float") out.type = AnimatorParameterType::Float;
    else if (type == "int") out.type = AnimatorParameterType::Int;
    else if (type == "bool") out.type = AnimatorParameterType::Bool;
    else if (type == "trigger") out.type = AnimatorParameterType::Trigger;
    else {
        error = "type '" + type + "' is none of float, int, bool, trigger";
        return false;
    }
    if (j.contains("default")) {
        const Json& d = j["default"];
        // true and false become 1 and 0, as all parameter types share the one float field.
        if (d.is_boolean()) out.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
        else if (d.is_number()) out.defaultValue = d.get<float>();
        else {
            error = "default must be a number or true/false, got " + d.dump();
            return false;
        }
    }
    return true;
}

// Hands next back as a name, because the state it means may come later in the list and have no
// index yet. The trigger can be resolved here, since Read has filled c.parameters by now.
bool ReadState(const Json& j, const AnimatorController& c, AnimatorController::State& out, std::string& next,
               std::string& error) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "expected { \"name\": ... }, got " + j.dump();
        return false;
    }
    out.name = j["name"].get<std::string>();
    if (!ReadJsonMember(j, "length", out.length, error) || !ReadJsonMember(j, "loop", out.loop, error) ||
        !ReadJsonMember(j, "next", next, error))
        return false;
    // Written as a negated test so that NaN fails too; isfinite then turns away infinity.
    if (!(out.length > 0.0f) || !std::isfinite(out.length)) {
        // The member exists here: a missing length keeps the preset of 1 and passes the test
        // above.
        error = "length: expected a number above 0, got " + j["length"].dump();
        return false;
    }
    if (j.contains("trigger")) {
        // get would throw on a value of another type, so anything but a string is looked up as an
        // empty name.
        const std::string trigger = j["trigger"].is_string() ? j["trigger"].get<std::string>() : std::string();
        out.trigger = c.FindParameter(trigger);
        // The sign is tested first because a miss must not be used as an index.
        if (out.trigger < 0 || c.parameters[out.trigger].type != AnimatorParameterType::Trigger) {
            error = "trigger " + j["trigger"].dump() + " is not a trigger parameter";
            return false;
        }
    }
    return true;
}

bool Read(const Json& doc, AnimatorController& c, std::string& error) {
    if (!doc.is_object() || !doc.contains("states") || !doc["states"].is_array() || doc["states"].empty()) {
        error = "expected an object with a non-empty \"states\" list";
        return false;
    }
    if (doc.contains("parameters")) {
        if (!doc["parameters"].is_array()) {
            error = "parameters: expected a list";
            return false;
        }
        for (std::size_t i = 0; i < doc["parameters"].size(); ++i) {
            AnimatorController::Parameter p;
            if (!ReadParameter(doc["parameters"][i], p, error)) {
                // Gives, for example, "parameters[1]: type 'text' is none of float, int, bool,
                // trigger".
                error = "parameters[" + std::to_string(i) + "]: " + error;
                return false;
            }
            c.parameters.push_back(std::move(p));
        }
    }
    // Runs parallel to c.states: nextNames[i] waits for states[i] until all states are known.
    std::vector<std::string> nextNames;
    for (std::size_t i = 0; i < doc["states"].size(); ++i) {
        AnimatorController::State s;
        std::string next;
        if (!ReadState(doc["states"][i], c, s, next, error)) {
            error = "states[" + std::to_string(i) + "]: " + error;
            return false;
        }
        c.states.push_back(std::move(s));
        nextNames.push_back(std::move(next));
    }
    // The first state is the default unless the file names another; front() is valid because an
    // empty list was refused above.
    std::string defaultName = c.states.front().name;
    if (!ReadJsonMember(doc, "defaultState", defaultName, error)) return false;
    c.defaultState = c.FindState(defaultName);
    if (c.defaultState < 0) {
        error = "defaultState: no state '" + defaultName + "'";
        return false;
    }
    for (std::size_t i = 0; i < c.states.size(); ++i) {
        // An empty name means the default state, so defaultState has to be settled before this
        // loop. With states Idle and Cut, Idle the default and no next given, both get index 0.
        c.states[i].next = nextNames[i].empty() ? c.defaultState : c.FindState(nextNames[i]);
        if (c.states[i].next < 0) {
            error = "states[" + std::to_string(i) + "].next: no state '" + nextNames[i] + "'";
            return false;
        }
    }
    return true;
}

}  // namespace

// A miss comes back negative here and in FindParameter, which the reading code tests for.
int AnimatorController::FindState(std::string_view name) const { return IndexByName(states, name); }

int AnimatorController::FindParameter(std::string_view name) const { return IndexByName(parameters, name); }

std::shared_ptr<AnimatorController> ResourceLoader<AnimatorController>::Load(const std::filesystem::path& file,
                                                                               std::string& error) {
    Json doc;
    if (!ReadJsonFile(file, doc, error)) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    // A half-filled record is dropped here, so the caller gets a complete one or null.
    if (!Read(doc, *controller, error)) return nullptr;
    return controller;
}

}  // namespace engine
