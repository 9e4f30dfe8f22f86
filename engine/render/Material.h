#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Color.h"

namespace engine {

class ContentContext;
template <class T, class Enable>
struct FieldCodec;

// How a surface looks: a colour, an optional texture, and named properties that particular looks read
// (a float "_Arc2" is the empty part of a ring in degrees; a texture offset "_MainTex" picks a cell of
// an atlas). Renderers share one by reference; copying a material makes an independent one.
class Material {
public:
    Color color = Color::White();
    std::shared_ptr<Sprite> texture;

    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetFloat(std::string_view name, float value);

    glm::vec2 GetTextureOffset(std::string_view name) const;  // (0, 0) when never set
    void SetTextureOffset(std::string_view name, glm::vec2 offset);

    // Reads a record {"color", "texture", "floats": {name: value}, "textureOffsets": {name: [u, v]}};
    // none, with `error` set, when a value is of the wrong kind.
    static std::shared_ptr<Material> FromJson(const nlohmann::json& record, std::string& error);

private:
    // A material has a handful of properties: a flat list beats a map here.
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, glm::vec2>> offsets_;
};

template <>
struct ResourceLoader<Material> {
    static constexpr const char* kKind = "material";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<Material> Load(const std::filesystem::path& file, std::string& error);
};

// In content a material is the path of a material resource, or a record written in place.
template <>
struct FieldCodec<std::shared_ptr<Material>, void> {
    static constexpr const char* kName = "material";
    static bool Read(const nlohmann::json& v, std::shared_ptr<Material>& out, ContentContext&, std::string& error);
};

}  // namespace engine
