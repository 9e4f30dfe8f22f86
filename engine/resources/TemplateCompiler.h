#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/TemplateNode.h"

namespace engine {

class ContentContext;

// Turns a content file's JSON into checked nodes: every key, component type and field name is
// looked up once here, so that building copies does no name lookups.
class TemplateCompiler {
public:
    // The file's top is one object (a template) or {"objects": [...]} (a scene); anything else gives no
    // roots. `path` is the file's resource path. Errors go to ctx.
    static std::vector<TemplateNode> Compile(const std::string& path, const nlohmann::json& top, bool& isScene,
                                             ContentContext& ctx);
    // Resource paths of the templates being loaded, outermost first, to catch a template that
    // contains or extends itself.
    static std::vector<std::string>& LoadingStack();

private:
    static void CompileNode(const nlohmann::json& json, const std::string& parentPath, bool overriding,
                            TemplateNode& node, ContentContext& ctx);
    static void CompileComponent(const nlohmann::json& json, TemplateNode& node, ContentContext& ctx);
    static std::shared_ptr<const Template> LoadBase(const nlohmann::json& value, const std::string& where,
                                                    ContentContext& ctx);
};

}  // namespace engine
