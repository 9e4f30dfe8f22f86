#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {

// A data record: a JSON file read as it is ("Data/Levels"). Its owner gives it meaning.
struct DataRecord {
    std::string path;  // the resource path it was loaded from
    nlohmann::json data;
};

template <>
struct ResourceLoader<DataRecord> {
    static constexpr const char* kKind = "data record";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<DataRecord> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
