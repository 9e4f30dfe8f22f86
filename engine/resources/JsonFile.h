#pragma once
#include <filesystem>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {

// Content nests no deeper than this (arrays and objects): deeper files are refused before parsing.
constexpr int kMaxJsonDepth = 128;

// Reads a whole JSON file. On failure `error` says why (unreadable, nested too deep, a number out of
// range, or the line and column of the first syntax error) and `out` is left as it was. For resource
// loaders of JSON-based kinds.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

// An optional member of a JSON object read as T (bool, std::string or a number): true when it is
// absent (out unchanged) or fits; otherwise false with an error naming the member and what it holds.
template <class T>
bool ReadJsonMember(const nlohmann::json& object, const char* key, T& out, std::string& error) {
    auto it = object.find(key);
    if (it == object.end()) return true;
    constexpr bool isBool = std::is_same_v<T, bool>;
    constexpr bool isString = std::is_same_v<T, std::string>;
    const bool fits = isBool ? it->is_boolean() : isString ? it->is_string() : it->is_number();
    if (!fits) {
        error = std::string(key) + ": expected " + (isBool ? "true or false" : isString ? "a name" : "a number") +
                ", got " + it->dump();
        return false;
    }
    out = it->template get<T>();
    return true;
}

}  // namespace engine
