#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;

// The component methods that content may bind to a button's click, by "Type.Method". A game
// component declares each once, in its .cpp inside its namespace:
//     ENGINE_REGISTER_CLICK_HANDLER(StaffPop, ClickHire);
class ClickHandlers {
public:
    struct Handler {
        std::string name;
        std::function<Component*(Object&)> find;  // the component of that type on an object
        std::function<void(Component&)> call;
    };

    static bool Add(std::string name, std::function<Component*(Object&)> find, std::function<void(Component&)> call);
    static const Handler* Find(std::string_view name);

private:
    static std::vector<std::unique_ptr<Handler>>& All();
};

}  // namespace engine

#define ENGINE_REGISTER_CLICK_HANDLER(Type, Method)                                                   \
    [[maybe_unused]] static const bool kClickHandler_##Type##_##Method = ::engine::ClickHandlers::Add( \
        #Type "." #Method, [](::engine::Object& o) -> ::engine::Component* { return o.GetComponent<Type>(); }, \
        [](::engine::Component& c) { static_cast<Type&>(c).Method(); })
