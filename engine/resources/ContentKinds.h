#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

// Which resource kind reads which files under assets/, so that the content check can load every
// file with the loader the game will use. A kind claims a folder (or one file) by resource path
// prefix and its loader's extensions; "" claims its extensions anywhere. The longest claim wins.
class ContentKinds {
public:
    struct Kind {
        std::string name;
        std::string folder;
        std::vector<std::string> extensions;
        std::function<bool(const std::string& path)> load;  // true when the resource loads cleanly
    };

    template <class T>
    static bool Register(std::string folder);
    // The kind that reads this file (a path under assets/ with its extension), or none.
    static const Kind* For(std::string_view file);
    static const std::vector<Kind>& All() { return Kinds(); }

private:
    static std::vector<Kind>& Kinds();
};

template <class T>
bool ContentKinds::Register(std::string folder) {
    Kind kind{ResourceLoader<T>::kKind, std::move(folder), {}, [](const std::string& path) {
                  return Resources::Load<T>(path) != nullptr;
              }};
    for (const char* ext : ResourceLoader<T>::kExtensions) kind.extensions.emplace_back(ext);
    Kinds().push_back(std::move(kind));
    return true;
}

}  // namespace engine

// In a .cpp: ENGINE_REGISTER_CONTENT_FOLDER(engine::Template, "Effects");
#define ENGINE_CONTENT_CONCAT2(a, b) a##b
#define ENGINE_CONTENT_CONCAT(a, b) ENGINE_CONTENT_CONCAT2(a, b)
#define ENGINE_REGISTER_CONTENT_FOLDER(Type, folder)                                           \
    [[maybe_unused]] static const bool ENGINE_CONTENT_CONCAT(kContentFolder_, __COUNTER__) = \
        ::engine::ContentKinds::Register<Type>(folder)
