#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/files/FileSystem.h"

namespace engine {

// Remote configuration values kept in a local JSON file: one object whose members are texts,
// numbers or booleans, read as texts. A missing file gives no values; a broken one is logged and gives
// no values; a member of another kind is logged and skipped.
class RemoteConfigFile {
public:
    static constexpr const char* kFileName = "remote_config.json";

    using Values = std::map<std::string, std::string, std::less<>>;

    // No values when the file is missing or broken.
    static std::optional<Values> Read(FileSystem& files, const std::string& path);
};

}  // namespace engine
