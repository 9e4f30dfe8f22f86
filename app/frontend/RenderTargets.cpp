/*
 * Keeps a GL framebuffer with its colour texture and optional depth buffer for each render
 * texture, keyed by id. Bind creates or rebuilds the target when needed and leaves it bound with a
 * matching viewport; ColorTexture then gives the result for display. Sweep frees targets whose
 * render texture is gone, which the map notices through weak pointers.
 */
#include "app/frontend/RenderTargets.h"

#include <GL/glew.h>

#include "app/frontend/TextureCache.h"
#include "engine/log/Log.h"

namespace engine {

RenderTargets::~RenderTargets() {
    for (auto& [id, t] : targets_) Release(t);
}

// GL ignores the name 0 in these deletes, so a target without depth or one only partly built can
// be passed. The reset makes `framebuffer` 0 again, which Bind reads as not yet made.
void RenderTargets::Release(Target& t) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth);
    t = Target{};
}

bool RenderTargets::Bind(const std::shared_ptr<RenderTexture>& texture) {
    if (texture->width <= 0 || texture->height <= 0 || texture->width > 8192 || texture->height > 8192) {
        Log::Error("render texture {} has an unusable size {} x {}", texture->id, texture->width, texture->height);
        return false;
    }
    // Adds a blank entry on first use. If creation fails the entry stays blank, and the next Bind
    // tries again.
    Target& t = targets_[texture->id];
    if (t.framebuffer &&
        (t.width != texture->width || t.height != texture->height || t.depthBits != texture->depthBits))
        Release(t);
    if (!t.framebuffer) {
        // Held weakly, so that the cache does not keep the render texture alive.
        t.owner = texture;
        t.width = texture->width;
        t.height = texture->height;
        t.depthBits = texture->depthBits;
        t.color = TextureCache::Upload(t.width, t.height, nullptr);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
        // Any positive `depthBits` gets a 24-bit buffer; 0 leaves the target without depth.
        if (t.depthBits > 0) {
            glGenRenderbuffers(1, &t.depth);
            glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width, t.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Log::Error("render texture {} cannot be drawn into", texture->id);
            Release(t);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return false;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glViewport(0, 0, t.width, t.height);
    return true;
}

// Looks up with find, so asking about an unknown id adds no entry.
unsigned RenderTargets::ColorTexture(std::uint32_t id) const {
    auto it = targets_.find(id);
    return it == targets_.end() ? 0 : it->second.color;
}

void RenderTargets::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
