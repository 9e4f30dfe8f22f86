#pragma once
#include <map>
#include <string>

#include "app/frontend/TextAtlas.h"

struct _TTF_Font;

namespace engine {

// Text (lines broken at newlines) rendered once in white, to be tinted when drawn; it sits in an atlas
// page at `uv0` (bottom-left) to `uv1` (top-right).
struct TextImage {
    unsigned texture = 0;
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};
    int width = 0;
    int height = 0;
};

// Text rasterised with SDL_ttf in the DejaVu font into a shared atlas, kept while it is drawn; a text
// not drawn for a few seconds is dropped. Without the font every text is empty (logged once).
class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextImage& Get(const std::string& text, int pixelHeight);
    // A white patch on the atlas page new texts go to: untextured quads drawn with it batch with them.
    AtlasSpot White() { return atlas_.White(); }
    // Call once a frame: frees what was not used lately.
    void EndFrame();

private:
    _TTF_Font* Font(int pixelHeight);

    struct Entry {
        TextImage image;
        AtlasSpot spot;
        long long lastUsed = 0;
    };
    TextAtlas atlas_;
    std::map<int, _TTF_Font*> fonts_;
    std::map<int, std::map<std::string, Entry>> entries_;  // by pixel height, then text
    long long frame_ = 0;
    bool ready_ = false;
    bool warned_ = false;
};

}  // namespace engine
