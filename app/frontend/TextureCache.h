#pragma once
#include <memory>
#include <unordered_map>

#include "engine/resources/Sprite.h"

namespace engine {

// GL textures of the sprites in use, uploaded once per sprite, and a plain white one for untextured quads.
// A texture goes when its sprite is freed.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned White() const { return white_; }
    // The sprite's texture, or the white one without a sprite.
    unsigned Get(const std::shared_ptr<Sprite>& sprite);
    // Drops the textures of sprites that no longer exist.
    void Sweep();

    // An RGBA texture from pixels (rows from the top), linear filtering, clamped edges.
    static unsigned Upload(int width, int height, const void* rgba);

private:
    struct Entry {
        unsigned texture = 0;
        std::weak_ptr<Sprite> sprite;
    };
    unsigned white_ = 0;
    std::unordered_map<const Sprite*, Entry> entries_;
};

}  // namespace engine
