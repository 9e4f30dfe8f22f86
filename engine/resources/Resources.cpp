#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = PARKLINE_ASSETS_DIR;
    return root;
}

}  // namespace

const std::filesystem::path& Resources::Root() { return RootPath(); }

std::string Resources::PathOf(const std::filesystem::path& file) {
    return (file.parent_path().lexically_relative(Root()) / file.stem()).lexically_normal().generic_string();
}

void Resources::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    ClearCache();
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

void Resources::ClearCache() { Cache().clear(); }

bool Resources::Safe(std::string_view path) {
    // Resource paths name content under assets/ only: no absolute paths, no climbing out, and no
    // control characters (a NUL would cut the file name short of what the cache holds it as).
    if (path.empty()) return false;
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            Log::Error("resource path '{}' holds a control character; refused", path);
            return false;
        }
    }
    if (path.front() == '/' || path.find('\\') != std::string_view::npos) {
        Log::Error("resource path '{}' is not relative to the content folder; refused", path);
        return false;
    }
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (part == "..") {
            Log::Error("resource path '{}' leaves the content folder", path);
            return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

bool Resources::Guarded(const std::function<void()>& load, std::string& error) {
    try {
        load();
        return true;
    } catch (const nlohmann::json::exception& e) {
        // A loader that met a value of a type it did not check: still a content error, not the game's end.
        error = e.what();
        return false;
    }
}

}  // namespace engine
