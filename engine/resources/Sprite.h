#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace engine {

// A picture from a PNG file: straight (not premultiplied) RGBA, rows top to bottom.
struct Sprite {
    std::string path;  // the resource path it was loaded from
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

template <>
struct ResourceLoader<Sprite> {
    static constexpr const char* kKind = "sprite";
    static constexpr std::array<const char*, 1> kExtensions{".png"};
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
