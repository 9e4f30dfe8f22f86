/*
 * Keeps the table that maps folders and extensions to resource kinds, and searches it for the kind
 * that reads a given file. The registrations at the end fill it during static initialization.
 */
#include "engine/resources/ContentKinds.h"

#include "engine/resources/BuildList.h"
#include "engine/resources/DataRecord.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Template.h"

namespace engine {

std::vector<ContentKinds::Kind>& ContentKinds::Kinds() {
    // A function-local static is built on first use, so registrations in other source files work
    // whatever order they are initialized in.
    static std::vector<Kind> kinds;
    return kinds;
}

const ContentKinds::Kind* ContentKinds::For(std::string_view file) {
    const auto dot = file.rfind('.');
    // A slash after the last dot means the dot belongs to a folder name, so the file has no
    // extension.
    if (dot == std::string_view::npos || file.find('/', dot) != std::string_view::npos) return nullptr;
    const std::string_view path = file.substr(0, dot);
    const std::string_view ext = file.substr(dot);
    const Kind* best = nullptr;
    for (const Kind& kind : Kinds()) {
        bool extOk = false;
        for (auto& e : kind.extensions) extOk = extOk || e == ext;
        const std::string_view folder = kind.folder;
        // The slash test makes "Data" claim "Data/Levels" but not "Database/Levels". Equality lets
        // a claim name a single file, as "BuildList" does.
        const bool under = folder.empty() || path == folder ||
                           (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
        // Strictly longer, so between claims of equal length the one registered first wins.
        if (extOk && under && (!best || folder.size() > best->folder.size())) best = &kind;
    }
    return best;
}

// The kinds the engine itself reads; the game registers its own folders next to its kinds.
ENGINE_REGISTER_CONTENT_FOLDER(Template, "Prefabs");
ENGINE_REGISTER_CONTENT_FOLDER(Template, "Scenes");
// The empty folder has length 0, so a longer matching claim beats it.
ENGINE_REGISTER_CONTENT_FOLDER(Sprite, "");
ENGINE_REGISTER_CONTENT_FOLDER(DataRecord, "Data");
ENGINE_REGISTER_CONTENT_FOLDER(BuildList, BuildList::kPath);

}  // namespace engine
