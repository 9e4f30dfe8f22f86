#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/log/Log.h"

namespace engine {

// How one kind of resource is read from a file. The header that defines a resource type T also
// specialises this, next to T:
//   template <> struct ResourceLoader<Sprite> {
//       static constexpr const char* kKind = "sprite";
//       static constexpr std::array<const char*, 1> kExtensions{".png"};
//       static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
//   };
template <class T>
struct ResourceLoader;

// Content by resource path under assets/ ("Prefabs/Bus/3", "Audios/AudioClip/win"). Each resource is
// read once and cached. A missing or unreadable resource yields none and logs an error naming the path.
class Resources {
public:
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

    // The file behind a resource path: the first of the extensions that exists.
    template <std::size_t N>
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       const std::array<const char*, N>& extensions);

    // The resource path of a file under the content folder ("Prefabs/Bus/3" for .../Prefabs/Bus/3.json).
    static std::string PathOf(const std::filesystem::path& file);

    // Reads one file with T's loader, past the cache: any error of the JSON library inside the loader
    // becomes `error`. None on a failure.
    template <class T>
    static std::shared_ptr<T> Read(const std::filesystem::path& file, std::string& error);

    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);  // tests point this at a fixture folder
    static void ClearCache();

private:
    using Key = std::pair<std::type_index, std::string>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
    // Logs why a path is refused.
    static bool Safe(std::string_view path);
    template <std::size_t N>
    static std::optional<std::filesystem::path> Existing(std::string_view path,
                                                         const std::array<const char*, N>& extensions);
    static bool Guarded(const std::function<void()>& load, std::string& error);
};

template <std::size_t N>
std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::array<const char*, N>& extensions) {
    return Safe(path) ? Existing(path, extensions) : std::nullopt;
}

template <std::size_t N>
std::optional<std::filesystem::path> Resources::Existing(std::string_view path,
                                                         const std::array<const char*, N>& extensions) {
    for (const char* ext : extensions) {
        std::filesystem::path file = Root() / (std::string(path) + ext);
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

template <class T>
std::shared_ptr<T> Resources::Read(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<T> loaded;
    if (!Guarded([&] { loaded = ResourceLoader<T>::Load(file, error); }, error)) loaded = nullptr;
    return loaded;
}

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    using Loader = ResourceLoader<T>;
    Key key{typeid(T), std::string(path)};
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
    if (!Safe(path)) return nullptr;
    auto file = Existing(path, Loader::kExtensions);
    if (!file) {
        Log::Error("missing {} resource '{}'", Loader::kKind, path);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<T> loaded = Read<T>(*file, error);
    if (!loaded) {
        Log::Error("cannot load {} resource '{}' ({}): {}", Loader::kKind, path, file->string(), error);
        return nullptr;
    }
    cache.emplace(std::move(key), loaded);
    return loaded;
}

}  // namespace engine
