/*
 * Turns sprite pixels into GL textures on first request and hands the same texture back on later
 * ones. Entries are keyed by the sprite's address, with a weak pointer beside it that tells
 * whether the address still means the same sprite, so the cache keeps no sprite alive. A GL
 * context must be current from construction to destruction.
 */
#include "app/frontend/TextureCache.h"

#include <GL/glew.h>

namespace engine {

TextureCache::TextureCache() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
    glDeleteTextures(1, &white_);
}

unsigned TextureCache::Upload(int width, int height, const void* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter wants mipmaps. Only level 0 is uploaded, so without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

unsigned TextureCache::Get(const std::shared_ptr<Sprite>& sprite) {
    // The size test keeps the upload from reading past the pixels: a 2 x 2 sprite needs 16 bytes.
    if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
        sprite->rgba.size() < static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * 4)
        return white_;
    Entry& entry = entries_[sprite.get()];
    if (entry.texture && entry.sprite.lock() == sprite) return entry.texture;
    // A new sprite, or a new one at a freed one's address.
    if (entry.texture) glDeleteTextures(1, &entry.texture);
    entry.texture = Upload(sprite->width, sprite->height, sprite->rgba.data());
    entry.sprite = sprite;
    return entry.texture;
}

void TextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.sprite.expired()) {
            glDeleteTextures(1, &it->second.texture);
            // erase returns the next entry, so only the other branch advances.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
