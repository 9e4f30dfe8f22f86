/*
 * Lets a component field hold a shared resource that content names by path, by passing the path to
 * Resources::Load, so fields naming the same path and type share one cached object.
 */
#pragma once
// Content fields that name a resource by path: std::shared_ptr<T> for any T with a ResourceLoader.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"

namespace engine {

class ContentContext;
template <class T, class Enable>
struct FieldCodec;

// Chosen only when ResourceLoader<T> is specialised with a kKind; other shared_ptr types do not
// match.
template <class T>
struct FieldCodec<std::shared_ptr<T>, std::void_t<decltype(ResourceLoader<T>::kKind)>> {
    static constexpr const char* kName = "resource";
    static bool Read(const nlohmann::json& v, std::shared_ptr<T>& out, ContentContext&, std::string& error) {
        // An explicit null clears the field and counts as success.
        if (v.is_null()) {
            out = nullptr;
            return true;
        }
        if (!v.is_string()) {
            error = std::string("expected the path of a ") + ResourceLoader<T>::kKind + ", got " + v.dump();
            return false;
        }
        out = Resources::Load<T>(v.get<std::string>());
        if (!out) {
            error = std::string("missing ") + ResourceLoader<T>::kKind + " '" + v.get<std::string>() + "'";
            return false;
        }
        return true;
    }
};

}  // namespace engine
