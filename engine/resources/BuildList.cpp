/*
 * Loads the ordered scene list of the build and refuses it as a whole at the first fault, so a
 * list that loads is non-empty, free of duplicates and names only scenes whose files were found.
 */
#include "engine/resources/BuildList.h"

#include <array>

#include "engine/resources/JsonFile.h"

namespace engine {

int BuildList::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<BuildList> ResourceLoader<BuildList>::Load(const std::filesystem::path& file, std::string& error) {
    nlohmann::json json;
    if (!ReadJsonFile(file, json, error)) return nullptr;
    // The size test refuses any extra member beside "scenes". The checks run in this order so that
    // json["scenes"] is reached only when the member exists.
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array() || json.size() != 1) {
        error = "expected {\"scenes\": [\"name\", ...]}";
        return nullptr;
    }
    auto list = std::make_shared<BuildList>();
    for (auto& entry : json["scenes"]) {
        if (!entry.is_string()) {
            error = "scene names are strings, got " + entry.dump();
            return nullptr;
        }
        std::string name = entry.get<std::string>();
        // Searches the names accepted so far. Refusing duplicates keeps the name-to-index mapping
        // of IndexOf unambiguous.
        if (list->IndexOf(name) >= 0) {
            error = "scene '" + name + "' is listed twice";
            return nullptr;
        }
        if (!Resources::Locate(BuildList::kSceneFolder + name, std::array<const char*, 1>{".json"})) {
            error = "scene '" + name + "' has no file " + BuildList::kSceneFolder + name + ".json";
            return nullptr;
        }
        // The move comes last because the error messages above still need the name.
        list->scenes.push_back(std::move(name));
    }
    if (list->scenes.empty()) {
        error = "the build lists no scene";
        return nullptr;
    }
    return list;
}

}  // namespace engine
