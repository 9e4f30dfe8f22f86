/*
 * Keeps the process-wide table of component types and turns JSON values into float lists and
 * colours. Both Find overloads scan the table in registration order, and Add relies on the name
 * lookup to refuse a duplicate. The readers in detail report a bad value by returning false with
 * error filled in.
 */
#include "engine/resources/Reflect.h"

#include <cstdio>

#include "engine/log/Log.h"

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so static registrations in other source files find it ready in whatever
    // order they run.
    static ComponentRegistry registry;
    return registry;
}

bool ComponentRegistry::Add(ComponentType type) {
    if (Find(type.name)) {
        Log::Error("component type '{}' is registered twice", type.name);
        return false;
    }
    // Each type has its own allocation, so pointers handed out by Find stay valid when the vector
    // grows.
    types_.push_back(std::make_unique<ComponentType>(std::move(type)));
    return true;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    for (auto& t : types_)
        if (t->name == name) return t.get();
    return nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    for (auto& t : types_)
        if (t->type == type) return t.get();
    return nullptr;
}

namespace detail {

bool ReadFloats(const nlohmann::json& v, float* out, int count, std::string& error) {
    if (!v.is_array() || static_cast<int>(v.size()) != count) {
        error = "expected a list of " + std::to_string(count) + " numbers, got " + v.dump();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!v[i].is_number()) {
            error = "expected a list of " + std::to_string(count) + " numbers, got " + v.dump();
            return false;
        }
        // Elements go straight to out, so a list such as [1, 2, "x"] has already overwritten
        // out[0] and out[1] when it fails.
        out[i] = v[i].get<float>();
    }
    return true;
}

bool ReadColor(const nlohmann::json& v, Color& out, std::string& error) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length is tested too because sscanf ignores trailing text and %2x accepts a single
        // digit. "#FF8000" gives 255, 128, 0 and leaves a at 255.
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%2x%2x%2x%2x", &r, &g, &b, &a) == 4);
        if (!ok) {
            error = "expected a colour as #RRGGBB or #RRGGBBAA, got " + v.dump();
            return false;
        }
        out = Color::Rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), static_cast<int>(a));
        return true;
    }
    float c[4] = {1, 1, 1, 1};
    const int n = v.is_array() ? static_cast<int>(v.size()) : 0;
    if (n != 3 && n != 4) {
        error = "expected a colour as #RRGGBB or a list of 3 or 4 numbers, got " + v.dump();
        return false;
    }
    // With three numbers c[3] keeps its 1, so [1, 0.5, 0] reads as opaque.
    if (!detail::ReadFloats(v, c, n, error)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

}  // namespace detail

}  // namespace engine
