#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Reads a whole JSON file. On failure `error` says why (unreadable, or the line and column of the
// first syntax error) and `out` is left as it was. For resource loaders of JSON-based kinds.
bool ReadJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

}  // namespace engine
