#pragma once
// Content fields that refer to objects and components of the same file: Handle<Object> and
// Handle<C> for a component type C, written as the path of the object ("Body/Head"; "." is a
// template's root) or null for none. A component reference takes the first C on that object.
#include <string>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/resources/ContentContext.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {

template <class T, class Enable>
struct FieldCodec;

namespace detail {
// The registered name of a component type, for messages.
std::string ComponentTypeName(const std::type_info& type);

inline Object* ReadReference(const nlohmann::json& v, bool& isNull, ContentContext& ctx, std::string& error) {
    isNull = v.is_null();
    if (isNull) return nullptr;
    if (!v.is_string()) {
        error = "expected the path of an object or null, got " + v.dump();
        return nullptr;
    }
    return ctx.FindObject(v.get_ref<const std::string&>(), error);
}
}  // namespace detail

template <>
struct FieldCodec<Handle<Object>, void> {
    static constexpr const char* kName = "object reference";
    static bool Read(const nlohmann::json& v, Handle<Object>& out, ContentContext& ctx, std::string& error) {
        bool isNull = false;
        Object* target = detail::ReadReference(v, isNull, ctx, error);
        if (!target && !isNull) return false;
        out = target;
        return true;
    }
};

template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr const char* kName = "component reference";
    static bool Read(const nlohmann::json& v, Handle<C>& out, ContentContext& ctx, std::string& error) {
        bool isNull = false;
        Object* target = detail::ReadReference(v, isNull, ctx, error);
        if (isNull) {
            out = nullptr;
            return true;
        }
        if (!target) return false;
        C* component = target->GetComponent<C>();
        if (!component) {
            error = "object '" + v.get<std::string>() + "' has no " + detail::ComponentTypeName(typeid(C));
            return false;
        }
        out = component;
        return true;
    }
};

}  // namespace engine
