#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class Template;
struct ComponentType;
struct FieldInfo;

// One object of a content file, as read and checked once: what building it sets. On a plain object
// unset values take the defaults; on an instance of another template, or on an object inside one
// that it overrides, only the values given change.
struct TemplateNode {
    struct Field {
        const FieldInfo* info;
        nlohmann::json value;
    };
    struct ComponentEntry {
        const ComponentType* type;
        std::vector<Field> fields;
        std::optional<bool> enabled;  // content's "enabled"; unset keeps the component as it is
    };

    std::string path;  // from the file's top, for messages ("Bus/Wheels/Front")
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
    std::optional<glm::vec3> scale;
    std::shared_ptr<const Template> base;  // an instance of this template (with overrides), or none
    std::vector<ComponentEntry> components;
    std::vector<TemplateNode> children;
};

}  // namespace engine
