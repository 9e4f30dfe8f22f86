#pragma once
#include <vector>

#include "engine/resources/TemplateNode.h"

namespace engine {

class Component;
class ContentContext;
class Object;
class World;

// Builds the objects of a template or scene in two passes: first every object and component (so
// references can point anywhere in the file), then every field. The roots are left inactive, so no
// hook runs before all fields are set; the caller activates them.
class TemplateBuilder {
public:
    struct Root {
        Object* object;
        bool active;  // what the content asks for, to apply once the caller is done
    };

    static std::vector<Root> Build(const Template& source, World& world, Object* parent, ContentContext& ctx);

private:
    TemplateBuilder(World& world, ContentContext& ctx) : world_(world), ctx_(ctx) {}

    // target: the existing object an override changes (none for a new object). With deferActive the
    // object stays inactive and `active` receives the flag it should get.
    Object* Create(const TemplateNode& node, Object* parent, Object* target, bool deferActive, bool& active);
    void ReadFields();

    struct Pending {
        Component* component;
        const TemplateNode::ComponentEntry* entry;
        const TemplateNode* node;
    };

    World& world_;
    ContentContext& ctx_;
    std::vector<Pending> pending_;
};

}  // namespace engine
