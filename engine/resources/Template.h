#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateNode.h"

namespace engine {

class ContentContext;
class Object;
class World;

// An object template ("Prefabs/Bus/3") or a scene ("Scenes/Main"), read from a JSON content file
// and checked by building it once. Instantiating copies it into the scene.
class Template {
public:
    Template(std::string path, std::string file, bool isScene, std::vector<TemplateNode> roots);
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    const std::string& Path() const { return path_; }  // the resource path
    const std::string& File() const { return file_; }  // the file under assets/, for messages
    bool IsScene() const { return isScene_; }
    const std::vector<TemplateNode>& Roots() const { return roots_; }

    // The template's root as built by the check, to read its content (components, sizes). It lives
    // outside every scene and never runs a hook. None for a scene.
    Object* Prototype() const { return prototype_; }

    // A copy in the current engine's world, under parent (none: a root); the template's own position,
    // rotation and scale become the local ones. Its hooks run once it is complete. None for a scene.
    Object* Instantiate(Object* parent = nullptr) const;
    // The same, placed at a world position and rotation.
    Object* Instantiate(const glm::vec3& position, const glm::quat& rotation, Object* parent = nullptr) const;

    // Builds every root into the world, inactive; their active flags are applied by Activate.
    // Logs the errors and builds nothing if any come up.
    struct Built {
        std::vector<Object*> roots;
        std::vector<bool> active;
        void Activate() const;
    };
    Built Build(World& world, Object* parent) const;

private:
    friend struct ResourceLoader<Template>;
    // Builds the prototype in a world of its own; false (errors in ctx) on a failure.
    bool Check(ContentContext& ctx);

    std::string path_;
    std::string file_;
    bool isScene_;
    std::vector<TemplateNode> roots_;
    std::unique_ptr<World> prototypeWorld_;
    Object* prototype_ = nullptr;
};

template <>
struct ResourceLoader<Template> {
    static constexpr const char* kKind = "template";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<Template> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
