/*
 * Creates live objects and components from checked template nodes, then fills in component fields.
 * Build runs Create on each root; Create recurses through the children and queues components in
 * pending_, which ReadFields drains last. A nested instance runs a complete Build of its own
 * inside Create, so its fields are already read when the outer node's overrides are. Errors
 * collect in the ContentContext and do not stop the build.
 */
#include "engine/resources/TemplateBuilder.h"

#include <typeinfo>

#include "engine/resources/ContentContext.h"
#include "engine/resources/Template.h"
#include "engine/resources/Reflect.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Compares the dynamic type, so a component of a derived class does not match. With several of the
// same type, the first one attached is found.
Component* FindExact(const Object& o, const ComponentType& type) {
    for (auto& c : o.Components()) {
        Component& component = *c;
        if (std::type_index(typeid(component)) == type.type) return &component;
    }
    return nullptr;
}

void ApplyProperties(const TemplateNode& node, Object& o) {
    if (node.tag) o.SetTag(*node.tag);
    if (node.layer) o.SetLayer(*node.layer);
    if (node.position) o.SetLocalPosition(*node.position);
    if (node.rotation) o.SetLocalRotation(*node.rotation);
    if (node.scale) o.SetLocalScale(*node.scale);
}

}  // namespace

std::vector<TemplateBuilder::Root> TemplateBuilder::Build(const Template& source, World& world, Object* parent,
                                                          ContentContext& ctx) {
    TemplateBuilder builder(world, ctx);
    std::vector<Root> roots;
    std::vector<Object*> objects;
    roots.reserve(source.Roots().size());
    objects.reserve(source.Roots().size());
    for (const TemplateNode& node : source.Roots()) {
        Root root{nullptr, true};
        root.object = builder.Create(node, parent, nullptr, true, root.active);
        roots.push_back(root);
        objects.push_back(root.object);
    }
    // The context learns the roots before ReadFields, because the field reads are handed this
    // context.
    if (source.IsScene())
        ctx.SetSceneRoots(std::move(objects));
    else
        ctx.SetTemplateRoot(objects.front());
    builder.ReadFields();
    return roots;
}

Object* TemplateBuilder::Create(const TemplateNode& node, Object* parent, Object* target, bool deferActive,
                                bool& active) {
    Object* o = target;
    bool wanted = true;
    if (node.base) {
        // A nested instance builds from its own template, with its own references, then takes overrides.
        ContentContext inner(node.base->File());
        std::vector<Root> built = Build(*node.base, world_, parent, inner);
        // The inner messages are repeated under the instance's own path, so the outer file's error
        // list covers them too.
        for (auto& e : inner.Errors()) ctx_.AddError(node.path, "template", e);
        o = built.front().object;
        wanted = built.front().active;
        o->SetName(*node.name);
    } else if (!o) {
        o = world_.CreateObject(*node.name, parent);
    } else {
        wanted = o->ActiveSelf();
    }
    if (node.active) wanted = *node.active;
    // Inactive until every field is set: no Awake sees a half-built object.
    if (deferActive) {
        o->SetActive(false);
        active = wanted;
    } else {
        o->SetActive(wanted);
    }
    ApplyProperties(node, *o);

    // An instance or an override target may already have the component, which is then changed in
    // place. A plain new object skips the search, so two entries of one type give it two
    // components.
    const bool merging = node.base || target;
    for (const auto& entry : node.components) {
        Component* c = merging ? FindExact(*o, *entry.type) : nullptr;
        if (!c) c = o->AttachComponent(entry.type->make());
        // The object is still inactive here, so a component built disabled never sees OnEnable.
        if (entry.enabled) c->SetEnabled(*entry.enabled);
        // These pointers lead into the template's nodes, so the template has to stay alive until
        // ReadFields is done.
        pending_.push_back({c, &entry, &node});
    }
    for (const TemplateNode& child : node.children) {
        Object* existing = nullptr;
        if (merging) {
            existing = o->FindChild(*child.name);
            if (!existing) {
                ctx_.AddError(child.path, "", "the template has no object '" + *child.name + "' here to override");
                continue;
            }
        }
        // Children take their active flag at once, leaving this variable unwritten; the inactive
        // root above them still holds back their hooks.
        bool ignored = true;
        Create(child, o, existing, false, ignored);
    }
    return o;
}

void TemplateBuilder::ReadFields() {
    std::string error;
    for (const Pending& p : pending_) {
        for (const auto& field : p.entry->fields) {
            if (field.info->read(*p.component, field.value, ctx_, error)) continue;
            ctx_.AddError(p.node->path, p.entry->type->name + "." + field.info->name, error);
            error.clear();
        }
    }
}

}  // namespace engine
