#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/RenderTexture.h"

namespace engine {

// The GL framebuffers behind the engine's render textures, made on first use, remade when the shape
// changes and dropped when the render texture is freed.
class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Binds the framebuffer of `texture` for drawing; false when it cannot be made.
    bool Bind(const std::shared_ptr<RenderTexture>& texture);
    // The colour texture a raw image shows: 0 before any camera drew into it.
    unsigned ColorTexture(std::uint32_t id) const;
    void Sweep();

private:
    struct Target {
        std::weak_ptr<RenderTexture> owner;
        int width = 0, height = 0, depthBits = 0;
        unsigned framebuffer = 0, color = 0, depth = 0;
    };
    static void Release(Target& t);
    std::unordered_map<std::uint32_t, Target> targets_;
};

}  // namespace engine
