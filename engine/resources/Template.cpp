/*
 * Turns a JSON content file into a Template and copies that into a world. The loader compiles the
 * JSON into nodes, and Check then builds them once in a separate world, both collecting errors in
 * one ContentContext. Build makes the roots inactive and Built::Activate applies their flags
 * later, which leaves callers a gap to place the object before it wakes.
 */
#include "engine/resources/Template.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/resources/ContentContext.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/resources/TemplateCompiler.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : "\n  ") + l;
    return out;
}

}  // namespace

Template::Template(std::string path, std::string file, bool isScene, std::vector<TemplateNode> roots)
    : path_(std::move(path)), file_(std::move(file)), isScene_(isScene), roots_(std::move(roots)) {}

Template::~Template() = default;

void Template::Built::Activate() const {
    // The two vectors run in parallel: active[i] is the flag for roots[i].
    for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(active[i]);
}

Template::Built Template::Build(World& world, Object* parent) const {
    ContentContext ctx(file_);
    std::vector<TemplateBuilder::Root> made = TemplateBuilder::Build(*this, world, parent, ctx);
    Built built;
    if (ctx.HasErrors()) {
        // Never awoken, so taking them down runs no hook.
        for (auto& r : made) world.Destroy(r.object);
        for (auto& e : ctx.Errors()) Log::Error("{}", e);
        // An empty result is how failure reaches the callers; Instantiate turns it into a null
        // pointer.
        return built;
    }
    for (auto& r : made) {
        built.roots.push_back(r.object);
        built.active.push_back(r.active);
    }
    return built;
}

Object* Template::Instantiate(Object* parent) const {
    if (isScene_) {
        Log::Error("'{}' is a scene; load it as a scene, not as a template", path_);
        return nullptr;
    }
    // A parent decides the world, so a copy is never attached across two worlds.
    World& world = parent ? parent->GetWorld() : Engine::Get().GetWorld();
    Built built = Build(world, parent);
    if (built.roots.empty()) return nullptr;
    built.Activate();
    return built.roots.front();
}

Object* Template::Instantiate(const glm::vec3& position, const glm::quat& rotation, Object* parent) const {
    // Passed on only for the shared refusal, which logs the error and returns null.
    if (isScene_) return Instantiate(parent);
    World& world = parent ? parent->GetWorld() : Engine::Get().GetWorld();
    Built built = Build(world, parent);
    if (built.roots.empty()) return nullptr;
    // Placed before activation, so hooks that run on waking already see the final position and
    // rotation.
    built.roots.front()->SetPositionAndRotation(position, rotation);
    built.Activate();
    return built.roots.front();
}

bool Template::Check(ContentContext& ctx) {
    prototypeWorld_ = std::make_unique<World>();
    Object* holder = prototypeWorld_->CreateObject("(prototype of " + path_ + ")");
    // Switched off before anything is built under it, so the prototype can carry its own active
    // flags without becoming active in the hierarchy.
    holder->SetActive(false);
    std::vector<TemplateBuilder::Root> made = TemplateBuilder::Build(*this, *prototypeWorld_, holder, ctx);
    if (ctx.HasErrors()) {
        // The trial objects go with their world, and prototype_ is still null at this point.
        prototypeWorld_.reset();
        return false;
    }
    if (isScene_) {
        prototypeWorld_.reset();  // a scene's copy was only a check
        return true;
    }
    for (auto& r : made) r.object->SetActive(r.active);  // under the inactive holder: no hook runs
    // The pointer is owned by prototypeWorld_, so it lives as long as this template does.
    prototype_ = made.front().object;
    return true;
}

std::shared_ptr<Template> ResourceLoader<Template>::Load(const std::filesystem::path& file, std::string& error) {
    const std::string path = Resources::PathOf(file);
    // For a file Prefabs/Bus/3.json under the root, path is "Prefabs/Bus/3" while shown keeps the
    // extension for messages.
    const std::string shown = file.lexically_relative(Resources::Root()).generic_string();
    nlohmann::json top;
    if (!ReadJsonFile(file, top, error)) {
        error = shown + ": " + error;
        return nullptr;
    }
    ContentContext ctx(shown);
    bool isScene = false;
    std::vector<TemplateNode> roots = TemplateCompiler::Compile(path, top, isScene, ctx);
    // A scene without roots is accepted; a template needs one, since Check takes the first as its
    // prototype.
    if (roots.empty() && !isScene) {
        // Not an object at all: nothing to build or check.
        error = Join(ctx.Errors());
        return nullptr;
    }
    // Build even after errors, skipping what could not be read, so that one pass reports them all.
    auto loaded = std::make_shared<Template>(path, shown, isScene, std::move(roots));
    const bool built = loaded->Check(ctx);
    // Compile errors sit in the same ctx, so they reject the file even where the remaining nodes
    // could be built.
    if (ctx.HasErrors() || !built) {
        error = Join(ctx.Errors());
        return nullptr;
    }
    return loaded;
}

}  // namespace engine
