/*
 * Checks the JSON of a content file and turns it into TemplateNode trees. Compile tells scene from
 * template and hands each root to CompileNode, which recurses into children, resolves a nested
 * template through LoadBase and passes components to CompileComponent. Problems go to the
 * ContentContext and compiling carries on where it can, so one pass can report several mistakes.
 * The shared loading stack links nested loads and exposes cycles between templates.
 */
#include "engine/resources/TemplateCompiler.h"

#include <algorithm>

#include "engine/resources/ContentContext.h"
#include "engine/resources/Template.h"
#include "engine/resources/Reflect.h"

namespace engine {
namespace {

// An absent key and a value that fails to read both leave `out` unset, and only the second is an
// error. The builder skips unset properties, so the object keeps what it had.
template <class T>
void ReadProperty(const nlohmann::json& json, const char* key, std::optional<T>& out, const std::string& where,
                  ContentContext& ctx) {
    auto it = json.find(key);
    if (it == json.end()) return;
    T value{};
    std::string error;
    if (FieldCodec<T>::Read(*it, value, ctx, error))
        out = value;
    else
        ctx.AddError(where, key, error);
}

std::string JoinPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// A key that CompileNode reads must also be listed here, or it is reported as unknown although it
// was applied.
constexpr const char* kNodeKeys[] = {"name",  "tag",   "active",     "layer",    "position",
                                     "rotation", "scale", "template", "components", "children"};

}  // namespace

// One list serves the whole program, so a compile started while another is still running sees the
// paths of the outer one.
std::vector<std::string>& TemplateCompiler::LoadingStack() {
    static std::vector<std::string> stack;
    return stack;
}

std::vector<TemplateNode> TemplateCompiler::Compile(const std::string& path, const nlohmann::json& top,
                                                    bool& isScene, ContentContext& ctx) {
    // Popped however the compile ends, so one broken file never poisons the loads after it.
    struct Loading {
        explicit Loading(const std::string& path) { LoadingStack().push_back(path); }
        ~Loading() { LoadingStack().pop_back(); }
    } loading(path);
    std::vector<TemplateNode> roots;
    // Set before the checks below, so the caller gets a definite answer even when the content is
    // rejected and no roots come back.
    isScene = top.is_object() && top.contains("objects");
    if (!isScene) {
        if (!top.is_object()) {
            ctx.AddError("", "", "expected an object (a template) or {\"objects\": [...]} (a scene)");
            return roots;
        }
        CompileNode(top, "", false, roots.emplace_back(), ctx);
        return roots;
    }
    const nlohmann::json& objects = top["objects"];
    if (!objects.is_array()) {
        ctx.AddError("", "objects", "expected a list of objects, got " + objects.dump());
        return roots;
    }
    for (auto it = top.begin(); it != top.end(); ++it)
        if (it.key() != "objects") ctx.AddError("", it.key(), "unknown key of a scene");
    // Sized once up front, because CompileNode fills the nodes by reference and a growing vector
    // would move them.
    roots.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) CompileNode(objects[i], "", false, roots[i], ctx);
    return roots;
}

std::shared_ptr<const Template> TemplateCompiler::LoadBase(const nlohmann::json& value, const std::string& where,
                                                           ContentContext& ctx) {
    if (!value.is_string()) {
        ctx.AddError(where, "template", "expected the path of a template, got " + value.dump());
        return nullptr;
    }
    const std::string& path = value.get_ref<const std::string&>();
    auto& stack = LoadingStack();
    // With a stack of Menu, A, B and a B that names A, the chain starts at the first A and the
    // message reads "A -> B -> A"; Menu is left out because it is not part of the cycle. The test
    // comes before the load, so a path still on the stack is not loaded again from here.
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
        std::string chain;
        for (auto it = std::find(stack.begin(), stack.end(), path); it != stack.end(); ++it) chain += *it + " -> ";
        ctx.AddError(where, "template", "template '" + path + "' contains itself (" + chain + path + ")");
        return nullptr;
    }
    std::shared_ptr<const Template> base = Resources::Load<Template>(path);
    if (!base) {
        ctx.AddError(where, "template", "missing or broken template '" + path + "'");
        return nullptr;
    }
    // An instance stands for a single object: its name and its built root are both taken from the
    // front of the root list, which does not fit a scene with any number of roots.
    if (base->IsScene()) {
        ctx.AddError(where, "template", "'" + path + "' is a scene, not a template");
        return nullptr;
    }
    return base;
}

// `overriding` is true for objects below a template instance. There the name selects an existing
// object instead of naming a new one, and a "template" key is refused.
void TemplateCompiler::CompileNode(const nlohmann::json& json, const std::string& parentPath, bool overriding,
                                   TemplateNode& node, ContentContext& ctx) {
    if (!json.is_object()) {
        ctx.AddError(JoinPath(parentPath, "?"), "", "expected an object, got " + json.dump());
        return;
    }
    // The path needs the name, so until the name is known errors show "?" in its place, as in
    // "Bus/Wheels/?".
    ReadProperty(json, "name", node.name, JoinPath(parentPath, "?"), ctx);
    if (json.contains("template")) {
        if (overriding) {
            ctx.AddError(JoinPath(parentPath, node.name.value_or("?")), "template",
                         "an object inside a template instance cannot be replaced by another template");
        } else {
            node.base = LoadBase(json["template"], JoinPath(parentPath, node.name.value_or("?")), ctx);
            // An instance without a name of its own takes the name of the template's root object.
            if (node.base && !node.name) node.name = node.base->Roots().front().name;
        }
    }
    if (!node.name) {
        ctx.AddError(JoinPath(parentPath, "?"), "name", overriding ? "an override names the object it changes"
                                                                   : "every object needs a name");
        // A placeholder keeps the node usable, so the path can be formed and the remaining keys
        // are still checked in this pass.
        node.name = "?";
    }
    node.path = JoinPath(parentPath, *node.name);

    for (auto it = json.begin(); it != json.end(); ++it)
        if (std::find_if(std::begin(kNodeKeys), std::end(kNodeKeys), [&](const char* k) { return it.key() == k; }) ==
            std::end(kNodeKeys))
            ctx.AddError(node.path, it.key(), "unknown key of an object");

    ReadProperty(json, "tag", node.tag, node.path, ctx);
    ReadProperty(json, "active", node.active, node.path, ctx);
    ReadProperty(json, "layer", node.layer, node.path, ctx);
    ReadProperty(json, "position", node.position, node.path, ctx);
    ReadProperty(json, "rotation", node.rotation, node.path, ctx);
    ReadProperty(json, "scale", node.scale, node.path, ctx);

    if (auto it = json.find("components"); it != json.end()) {
        if (!it->is_array())
            ctx.AddError(node.path, "components", "expected a list of components, got " + it->dump());
        else
            for (auto& c : *it) CompileComponent(c, node, ctx);
    }
    if (auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) {
            ctx.AddError(node.path, "children", "expected a list of objects, got " + it->dump());
            return;
        }
        // Once true, this is passed on to every deeper level, so grandchildren of an instance are
        // overrides as well.
        const bool childrenOverride = overriding || node.base != nullptr;
        node.children.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            CompileNode((*it)[i], node.path, childrenOverride, node.children[i], ctx);
    }
}

// A malformed entry or unknown type drops the whole component, while an unknown field or bad
// "enabled" value drops only that key.
void TemplateCompiler::CompileComponent(const nlohmann::json& json, TemplateNode& node, ContentContext& ctx) {
    if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
        ctx.AddError(node.path, "components", "expected a component as {\"type\": \"Name\", fields...}, got " +
                                                  json.dump());
        return;
    }
    const std::string& typeName = json["type"].get_ref<const std::string&>();
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type) {
        ctx.AddError(node.path, typeName, "unknown component type '" + typeName + "'");
        return;
    }
    TemplateNode::ComponentEntry entry{type, {}, std::nullopt};
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() == "type") continue;
        // Handled before the field lookup, so a component field that is itself called "enabled"
        // cannot be reached from content.
        if (it.key() == "enabled") {
            if (it->is_boolean())
                entry.enabled = it->get<bool>();
            else
                ctx.AddError(node.path, typeName + ".enabled", "expected true or false, got " + it->dump());
            continue;
        }
        const FieldInfo* field = type->FindField(it.key());
        if (!field) {
            // The message lists the valid names: fields speed and range give "(fields: speed,
            // range)".
            std::string known;
            for (auto& f : type->fields) known += (known.empty() ? "" : ", ") + f.name;
            ctx.AddError(node.path, typeName + "." + it.key(),
                         "unknown field of " + typeName + (known.empty() ? " (it has none)" : " (fields: " + known + ")"));
            continue;
        }
        // Only the field's name is checked here. The value is copied as raw JSON and decoded by
        // TemplateBuilder::ReadFields at each build, so a value of the wrong type is reported
        // there and not by this function.
        entry.fields.push_back({field, *it});
    }
    node.components.push_back(std::move(entry));
}

}  // namespace engine
