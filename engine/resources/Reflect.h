#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

namespace engine {

class ContentContext;  // the content loader's state while it reads one file

// Reads one field's content value into a component; false with `error` set on a bad value.
using FieldReader = std::function<bool(Component&, const nlohmann::json&, ContentContext&, std::string& error)>;

struct FieldInfo {
    std::string name;
    std::string typeName;
    FieldReader read;
};

// What content loading knows of a component type: its name, a factory and its fields.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view fieldName) const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    // False (and an error logged) when the name is taken.
    bool Add(ComponentType type);
    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    const std::vector<std::unique_ptr<ComponentType>>& All() const { return types_; }

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
};

// How a field type reads from content: specialise with
//   static constexpr const char* kName; static bool Read(const json&, T&, ContentContext&, std::string& error);
template <class T, class Enable = void>
struct FieldCodec;

// Passed to a component's static Reflect(FieldRegistrar<C>&) to declare its content fields once.
template <class C>
class FieldRegistrar {
public:
    explicit FieldRegistrar(ComponentType& type) : type_(type) {}

    template <class T>
    FieldRegistrar& Field(std::string name, T C::*member) {
        type_.fields.push_back({std::move(name), FieldCodec<T>::kName,
                                [member](Component& c, const nlohmann::json& v, ContentContext& ctx,
                                         std::string& error) {
                                    return FieldCodec<T>::Read(v, static_cast<C&>(c).*member, ctx, error);
                                }});
        return *this;
    }

    // A field a base class declares, for a derived component that registers its base's fields too.
    template <class T, class B>
        requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>)
    FieldRegistrar& Field(std::string name, T B::*member) {
        return Field(std::move(name), static_cast<T C::*>(member));
    }

    // A field read through a setter (for values with side effects, such as an active trigger flag).
    template <class T>
    FieldRegistrar& Property(std::string name, std::function<void(C&, const T&)> set) {
        type_.fields.push_back({std::move(name), FieldCodec<T>::kName,
                                [set](Component& c, const nlohmann::json& v, ContentContext& ctx, std::string& error) {
                                    T value{};
                                    if (!FieldCodec<T>::Read(v, value, ctx, error)) return false;
                                    set(static_cast<C&>(c), value);
                                    return true;
                                }});
        return *this;
    }

    // An enumeration, written in content by name (or by its number).
    template <class E>
    FieldRegistrar& Enum(std::string name, E C::*member, std::initializer_list<std::pair<const char*, E>> names) {
        std::vector<std::pair<std::string, E>> table;
        for (auto& [n, e] : names) table.emplace_back(n, e);
        type_.fields.push_back({std::move(name), "enum",
                                [member, table](Component& c, const nlohmann::json& v, ContentContext&,
                                                std::string& error) {
                                    return ReadEnum(v, static_cast<C&>(c).*member, table, error);
                                }});
        return *this;
    }

private:
    template <class E>
    static bool ReadEnum(const nlohmann::json& v, E& out, const std::vector<std::pair<std::string, E>>& table,
                         std::string& error) {
        // By name, or by the number of one of the named values: nothing outside the table gets in.
        for (auto& [n, e] : table) {
            const bool match = v.is_string() ? n == v.get_ref<const std::string&>()
                                             : v.is_number_integer() && v.get<std::int64_t>() == static_cast<std::int64_t>(e);
            if (match) {
                out = e;
                return true;
            }
        }
        error = "expected one of";
        for (auto& [n, e] : table) error += " " + n;
        error += ", got " + v.dump();
        return false;
    }

    ComponentType& type_;
};

template <class C>
bool RegisterComponent(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.type = typeid(C);
    type.make = [] { return std::unique_ptr<Component>(Component::Make<C>()); };
    if constexpr (requires(FieldRegistrar<C>& r) { C::Reflect(r); }) {
        FieldRegistrar<C> registrar(type);
        C::Reflect(registrar);
    }
    return ComponentRegistry::Instance().Add(std::move(type));
}

}  // namespace engine

// In the component's .cpp, inside its namespace: ENGINE_REGISTER_COMPONENT(Loading);
#define ENGINE_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool kRegistered_##Type = ::engine::RegisterComponent<Type>(#Type)

#include "engine/resources/ResourceCodec.h"
#include "engine/resources/FieldCodecs.h"
#include "engine/resources/ReferenceCodecs.h"
