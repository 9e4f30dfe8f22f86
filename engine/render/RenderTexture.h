#pragma once
#include <cstdint>

namespace engine {

// An off-screen picture that a camera renders into and a raw image shows. The headless engine keeps
// only its shape; the desktop frontend owns the pixels, keyed by `id`.
struct RenderTexture {
    int width = 0;
    int height = 0;
    int depthBits = 24;
    std::uint32_t id = NextId();

    static std::uint32_t NextId() {
        static std::uint32_t next = 1;
        return next++;
    }
};

}  // namespace engine
