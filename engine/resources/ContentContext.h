#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

// The content loader's state while it reads one file: which file, where references point, and the
// errors found so far. Field readers (FieldCodec<T>::Read) receive it.
class ContentContext {
public:
    explicit ContentContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }

    // References in a template are paths below its root ("." is the root itself); in a scene they
    // start with the name of one of its top-level objects.
    void SetTemplateRoot(Object* root);
    void SetSceneRoots(std::vector<Object*> roots);
    // The object a reference path names, or none with `error` set.
    Object* FindObject(std::string_view path, std::string& error) const;

    // Records "file: object 'path', field 'name': message" (object and field left out when empty).
    void AddError(std::string_view objectPath, std::string_view field, std::string_view message);
    const std::vector<std::string>& Errors() const { return errors_; }
    bool HasErrors() const { return !errors_.empty(); }

private:
    std::string file_;
    Object* templateRoot_ = nullptr;
    std::unordered_map<std::string_view, Object*> sceneRoots_;  // by name, the first of each
    std::vector<std::string> errors_;
};

}  // namespace engine
