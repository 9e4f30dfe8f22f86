/*
 * Reads a JSON file into a flat map of texts, telling apart a file that gives no values at all
 * from single members that are skipped.
 */
#include "engine/services/RemoteConfigFile.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

std::optional<RemoteConfigFile::Values> RemoteConfigFile::Read(FileSystem& files, const std::string& path) {
    if (!files.Exists(path)) {
        Log::Info("no remote configuration at '{}': the defaults hold", path);
        return std::nullopt;
    }
    std::string text;
    std::string error;
    if (!files.Read(path, text, error)) {
        Log::Error("cannot read the remote configuration '{}': {}; the defaults hold", path, error);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("the remote configuration '{}' is not a JSON object; the defaults hold", path);
        return std::nullopt;
    }
    Values values;
    // {"a":"x","b":1.5,"c":true} gives the texts x, 1.5 and true. Strings are not dumped, as that
    // would add quotes. An empty object gives an empty map, which still counts as a good read.
    for (const auto& [key, value] : doc.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            values[key] = value.dump();
        else
            Log::Warning("the remote configuration value '{}' is neither text, number nor boolean; skipped", key);
    }
    return values;
}

}  // namespace engine
