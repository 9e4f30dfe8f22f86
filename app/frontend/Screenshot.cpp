#include "app/frontend/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/log/Log.h"

namespace engine {

bool Screenshot::WritePng(const std::string& path, int width, int height, std::vector<std::uint8_t> rgba) {
    // What the screen shows is opaque, whatever alpha the blending left in the framebuffer.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("cannot write the screenshot '{}'", path);
        return false;
    }
    Log::Info("wrote the screenshot '{}' ({} x {})", path, width, height);
    return true;
}

}  // namespace engine
