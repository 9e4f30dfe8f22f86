/*
 * Resolves reference paths and collects error messages while one content file is read. Either the
 * template root or the map of scene roots is in use, and setting one clears the other. Both hold
 * plain pointers, so the objects must outlive the lookups.
 */
#include "engine/resources/ContentContext.h"

#include "engine/scene/Object.h"

namespace engine {

void ContentContext::SetTemplateRoot(Object* root) {
    templateRoot_ = root;
    sceneRoots_.clear();
}

void ContentContext::SetSceneRoots(std::vector<Object*> roots) {
    templateRoot_ = nullptr;
    sceneRoots_.clear();
    // Root names do not change while the file is read, so the map's views stay valid.
    for (Object* root : roots) sceneRoots_.emplace(root->Name(), root);
}

Object* ContentContext::FindObject(std::string_view path, std::string& error) const {
    Object* found = nullptr;
    if (templateRoot_) {
        found = path == "." ? templateRoot_ : templateRoot_->FindPath(path);
        // An empty path names nothing, not even the root, whatever FindPath gave for it.
        if (path.empty()) found = nullptr;
    } else {
        // In a scene, "Body/Head" splits at 4: "Body" picks the root and "Head" is looked up below
        // it. Without a slash the root itself is the result.
        const auto slash = path.find('/');
        const std::string_view top = path.substr(0, slash);
        if (auto it = sceneRoots_.find(top); it != sceneRoots_.end())
            found = slash == std::string_view::npos ? it->second : it->second->FindPath(path.substr(slash + 1));
    }
    if (!found) error = "no object at '" + std::string(path) + "' in this file";
    return found;
}

void ContentContext::AddError(std::string_view objectPath, std::string_view field, std::string_view message) {
    std::string line = file_ + ":";
    if (!objectPath.empty()) line += " object '" + std::string(objectPath) + "',";
    if (!field.empty()) line += " field '" + std::string(field) + "',";
    // Turns the trailing comma into a colon: "f.json: object 'A'," becomes "f.json: object 'A':".
    // With no object or field, the colon after the file name replaces itself.
    line.back() = ':';
    line += " ";
    line += message;
    errors_.push_back(std::move(line));
}

}  // namespace engine
