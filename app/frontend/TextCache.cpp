/*
 * Renders each pair of text and pixel height once and keeps the picture in the atlas. Get returns
 * the stored image or draws it, and stamps it with the current frame. EndFrame advances the frame
 * count and now and then gives the atlas space of stale entries back.
 */
#include "app/frontend/TextCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr long long kKeepFrames = 180;
const TextImage kNoText{};

}  // namespace

TextCache::TextCache() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("cannot start the font renderer: {}", TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts must be closed before TTF_Quit. The map also holds null for sizes that failed to open.
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

_TTF_Font* TextCache::Font(int pixelHeight) {
    auto it = fonts_.find(pixelHeight);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = ready_ ? TTF_OpenFont(kFontFile, pixelHeight) : nullptr;
    if (!font && !warned_) {
        Log::Error("cannot open the font {}: {} (install fonts-dejavu-core)", kFontFile, TTF_GetError());
        warned_ = true;
    }
    // A failed open is stored as null too, so it is not tried again for this size.
    fonts_.emplace(pixelHeight, font);
    return font;
}

// The reference points into a map node, which does not move when other texts are added; it lasts
// until EndFrame drops the entry.
const TextImage& TextCache::Get(const std::string& text, int pixelHeight) {
    if (text.empty() || pixelHeight <= 0) return kNoText;
    // Larger heights share the entry for 512.
    pixelHeight = std::min(pixelHeight, 512);
    auto& sized = entries_[pixelHeight];
    auto it = sized.find(text);
    if (it == sized.end()) {
        Entry entry;
        if (TTF_Font* font = Font(pixelHeight)) {
            if (SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0)) {
                // On a little-endian machine this format lies in memory as R, G, B, A bytes, the
                // order the atlas uploads.
                if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0)) {
                    SDL_LockSurface(rgba);
                    entry.spot = atlas_.Place(rgba->w, rgba->h, rgba->pixels, rgba->pitch);
                    SDL_UnlockSurface(rgba);
                    entry.image = {entry.spot.texture, entry.spot.uv0, entry.spot.uv1, rgba->w, rgba->h};
                    SDL_FreeSurface(rgba);
                }
                SDL_FreeSurface(drawn);
            }
        }
        // Stored even if rendering failed, so a bad text yields an empty image without being
        // rendered anew on each call.
        it = sized.emplace(text, entry).first;
    }
    it->second.lastUsed = frame_;
    return it->second.image;
}

void TextCache::EndFrame() {
    ++frame_;
    // Checked once a second: a sweep of every entry each frame would cost more than it saves.
    if (frame_ % 60 != 0) return;
    for (auto& [size, sized] : entries_)
        for (auto it = sized.begin(); it != sized.end();) {
            // A text last used at frame 10 survives the check at 180 (170 frames) and goes at 240
            // (230 frames).
            if (frame_ - it->second.lastUsed > kKeepFrames) {
                atlas_.Release(it->second.spot);
                it = sized.erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace engine
