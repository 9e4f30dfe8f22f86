/*
 * Turns JSON values into typed fields, with one FieldCodec specialization chosen at compile time
 * for each supported type. Each Read returns true with the value in out, or false with the reason
 * in error. The vector, rotation and colour readers pass the parsing to the detail helpers, and
 * the list reader calls the reader of its element type. Only the list reader touches the
 * ContentContext, and it just hands it on to its elements.
 */
#pragma once
// Content readers for the plain field types. References to objects, components and resources have
// their readers beside the content loader.
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/scene/Color.h"

namespace engine {

class ContentContext;
// Enable gets no default argument in this declaration, so the specializations and the call in the
// list reader spell out the second argument.
template <class T, class Enable>
struct FieldCodec;
glm::quat EulerToQuat(const glm::vec3& degrees);

namespace detail {
// Fills count consecutive floats starting at out, which is why callers pass the address of a
// vector's first component along with its number of components.
bool ReadFloats(const nlohmann::json& v, float* out, int count, std::string& error);
// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1 (also for records read outside a content file).
bool ReadColor(const nlohmann::json& v, Color& out, std::string& error);
}

template <>
struct FieldCodec<bool, void> {
    static constexpr const char* kName = "bool";
    static bool Read(const nlohmann::json& v, bool& out, ContentContext&, std::string& error) {
        // Only JSON true and false pass; 0, 1 and "true" are refused rather than converted.
        if (!v.is_boolean()) {
            error = "expected true or false, got " + v.dump();
            return false;
        }
        out = v.get<bool>();
        return true;
    }
};

// C++ counts bool as an integral type, so it is excluded here and keeps its own reader above.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kName = "integer";
    static bool Read(const nlohmann::json& v, T& out, ContentContext&, std::string& error) {
        // The JSON type decides, not the value: 3 passes, but 3.0 is stored as a floating-point
        // number and is refused.
        if (!v.is_number_integer()) {
            error = "expected a whole number, got " + v.dump();
            return false;
        }
        // Read at full 64-bit width in the signedness the JSON value is stored with, so nothing
        // wraps before the range check. For a std::uint8_t field, 300 exceeds 255 and fails, and
        // -1 fails too instead of becoming 255.
        const bool fits = v.is_number_unsigned() ? std::in_range<T>(v.get<std::uint64_t>())
                                                 : std::in_range<T>(v.get<std::int64_t>());
        if (!fits) {
            error = "number out of range: " + v.dump();
            return false;
        }
        out = v.get<T>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kName = "number";
    static bool Read(const nlohmann::json& v, T& out, ContentContext&, std::string& error) {
        // Whole numbers count as numbers too, so 2 is accepted and becomes 2.0.
        if (!v.is_number()) {
            error = "expected a number, got " + v.dump();
            return false;
        }
        out = v.get<T>();
        return true;
    }
};

template <>
struct FieldCodec<std::string, void> {
    static constexpr const char* kName = "string";
    static bool Read(const nlohmann::json& v, std::string& out, ContentContext&, std::string& error) {
        if (!v.is_string()) {
            error = "expected a string, got " + v.dump();
            return false;
        }
        out = v.get<std::string>();
        return true;
    }
};

template <>
struct FieldCodec<glm::vec2, void> {
    static constexpr const char* kName = "vector2";
    static bool Read(const nlohmann::json& v, glm::vec2& out, ContentContext&, std::string& error) {
        return detail::ReadFloats(v, &out.x, 2, error);
    }
};

template <>
struct FieldCodec<glm::vec3, void> {
    static constexpr const char* kName = "vector3";
    static bool Read(const nlohmann::json& v, glm::vec3& out, ContentContext&, std::string& error) {
        return detail::ReadFloats(v, &out.x, 3, error);
    }
};

template <>
struct FieldCodec<glm::vec4, void> {
    static constexpr const char* kName = "vector4";
    static bool Read(const nlohmann::json& v, glm::vec4& out, ContentContext&, std::string& error) {
        return detail::ReadFloats(v, &out.x, 4, error);
    }
};

// Rotations are written as Euler angles in degrees, [x, y, z].
template <>
struct FieldCodec<glm::quat, void> {
    static constexpr const char* kName = "rotation";
    static bool Read(const nlohmann::json& v, glm::quat& out, ContentContext&, std::string& error) {
        // The angles go into a local first, so out keeps its old rotation when the value cannot be
        // read.
        glm::vec3 e;
        if (!detail::ReadFloats(v, &e.x, 3, error)) return false;
        out = EulerToQuat(e);
        return true;
    }
};

// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color, void> {
    static constexpr const char* kName = "colour";
    static bool Read(const nlohmann::json& v, Color& out, ContentContext&, std::string& error) {
        return detail::ReadColor(v, out, error);
    }
};

template <class T>
struct FieldCodec<std::vector<T>, void> {
    static constexpr const char* kName = "list";
    static bool Read(const nlohmann::json& v, std::vector<T>& out, ContentContext& ctx, std::string& error) {
        if (!v.is_array()) {
            error = "expected a list, got " + v.dump();
            return false;
        }
        // Elements are created up front and then filled in place, so T must be default
        // constructible. An empty JSON list gives an empty vector.
        std::vector<T> items(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!FieldCodec<T, void>::Read(v[i], items[i], ctx, error)) {
                // Each level of nesting puts its index in front, counting from 0. In a list of
                // integer lists, a bad first entry in the third list reports "item 2: item 0:
                // expected a whole number, got ...".
                error = "item " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        // Replaces the old contents rather than appending, and only once every item has been read,
        // so a failure leaves out unchanged.
        out = std::move(items);
        return true;
    }
};

}  // namespace engine
