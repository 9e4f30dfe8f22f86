#include "engine/resources/Resources.h"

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
    // Resource paths name content under assets/ only: no absolute paths, no climbing out.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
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

}  // namespace engine
