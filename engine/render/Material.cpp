/*
 * Reads materials from JSON and keeps their named properties in small lists. A resource file and a
 * record written in place both end in FromJson, so they accept the same fields and fail in the
 * same way. Any bad field rejects the whole material, with the reason in `error`.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/resources/ContentKinds.h"
#include "engine/resources/JsonFile.h"
#include "engine/resources/FieldCodecs.h"

namespace engine {

// Shared materials of the game's content (a road's asphalt, a bus's paint), one file each.
ENGINE_REGISTER_CONTENT_FOLDER(Material, "Materials");

namespace {

// A linear search by exact, case-sensitive name that returns end() when there is none. The two
// overloads let const getters and the setters share the same lookup.
template <class T>
auto FindIn(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.first == name; });
}

template <class T>
auto FindIn(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& p) { return p.first == name; });
}

}  // namespace

bool Material::HasFloat(std::string_view name) const { return FindIn(floats_, name) != floats_.end(); }

// The fallback is used just when the name is absent; a stored 0 is returned as 0. HasFloat tells
// the two apart.
float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = FindIn(floats_, name);
    return it == floats_.end() ? fallback : it->second;
}

// Replaces the value of a known name, so a name occurs at most once in the list.
void Material::SetFloat(std::string_view name, float value) {
    auto it = FindIn(floats_, name);
    if (it == floats_.end()) floats_.emplace_back(std::string(name), value);
    else it->second = value;
}

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
    auto it = FindIn(offsets_, name);
    return it == offsets_.end() ? glm::vec2(0.0f) : it->second;
}

void Material::SetTextureOffset(std::string_view name, glm::vec2 offset) {
    auto it = FindIn(offsets_, name);
    if (it == offsets_.end()) offsets_.emplace_back(std::string(name), offset);
    else it->second = offset;
}

// Fields may come in any order, and absent ones keep the defaults of a new Material. The result is
// returned only after every field has been read, so callers never see a half-filled one.
std::shared_ptr<Material> Material::FromJson(const nlohmann::json& record, std::string& error) {
    if (!record.is_object()) {
        error = "expected a material record, got " + record.dump();
        return nullptr;
    }
    auto material = std::make_shared<Material>();
    for (auto& [key, value] : record.items()) {
        if (key == "color") {
            if (!detail::ReadColor(value, material->color, error)) {
                // Puts the field's name before the reader's own message, so that the error tells
                // where in the record it arose.
                error = "color: " + error;
                return nullptr;
            }
        } else if (key == "texture") {
            if (!value.is_string()) {
                error = "texture: expected the path of a sprite, got " + value.dump();
                return nullptr;
            }
            material->texture = Resources::Load<Sprite>(value.get<std::string>());
            // A texture that is named but cannot be loaded is an error, whereas leaving the field
            // out gives a material without one.
            if (!material->texture) {
                error = "texture: missing sprite '" + value.get<std::string>() + "'";
                return nullptr;
            }
        } else if (key == "floats" && value.is_object()) {
            for (auto& [name, f] : value.items()) {
                if (!f.is_number()) {
                    error = "floats." + name + ": expected a number, got " + f.dump();
                    return nullptr;
                }
                material->SetFloat(name, f.get<float>());
            }
        } else if (key == "textureOffsets" && value.is_object()) {
            for (auto& [name, o] : value.items()) {
                glm::vec2 offset;
                // Fills x and y through a pointer to x, relying on the two floats of a vec2 lying
                // next to each other.
                if (!detail::ReadFloats(o, &offset.x, 2, error)) {
                    error = "textureOffsets." + name + ": " + error;
                    return nullptr;
                }
                material->SetTextureOffset(name, offset);
            }
        } else {
            // Also reached by "floats" or "textureOffsets" when their value is not an object, as
            // the conditions above test both key and kind.
            error = "unknown or malformed material field '" + key + "'";
            return nullptr;
        }
    }
    return material;
}

std::shared_ptr<Material> ResourceLoader<Material>::Load(const std::filesystem::path& file, std::string& error) {
    nlohmann::json record;
    if (!ReadJsonFile(file, record, error)) return nullptr;
    return Material::FromJson(record, error);
}

bool FieldCodec<std::shared_ptr<Material>, void>::Read(const nlohmann::json& v, std::shared_ptr<Material>& out,
                                                       ContentContext&, std::string& error) {
    // Null is a valid value meaning no material, so it succeeds, unlike a path that cannot be
    // loaded.
    if (v.is_null()) {
        out = nullptr;
        return true;
    }
    if (v.is_string()) {
        out = Resources::Load<Material>(v.get<std::string>());
        if (!out) error = "missing material '" + v.get<std::string>() + "'";
        return out != nullptr;
    }
    // A record in place makes a new material for this field alone. On failure `out` is left null.
    out = Material::FromJson(v, error);
    return out != nullptr;
}

}  // namespace engine
