#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

// The scenes of the build, in order: assets/BuildList.json is {"scenes": ["Boot", "Init", "Main"]}
// and scene N is the scene file "Scenes/<name>.json". Index 0 is the scene the game starts with.
struct BuildList {
    static constexpr const char* kPath = "BuildList";
    static constexpr const char* kSceneFolder = "Scenes/";

    std::vector<std::string> scenes;

    int IndexOf(std::string_view name) const;  // -1 when absent
};

template <>
struct ResourceLoader<BuildList> {
    static constexpr const char* kKind = "build list";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<BuildList> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
