/*
 * Decodes a PNG into a Sprite that owns its pixels, with stb_image's implementation compiled into
 * this source file.
 */
#include "engine/resources/Sprite.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Sprite> ResourceLoader<Sprite>::Load(const std::filesystem::path& file, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The final 4 forces RGBA output whatever the file holds; channels receives the file's own
    // count and is not used.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("not a readable PNG: ") + stbi_failure_reason();
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->path = Resources::PathOf(file);
    sprite->width = width;
    sprite->height = height;
    // Widened before multiplying, so the byte count is not computed in int.
    sprite->rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(pixels);
    return sprite;
}

}  // namespace engine
