#pragma once
#include <map>
#include <string>

struct _TTF_Font;

namespace engine {

// Text (lines broken at newlines) rendered once into a white texture, to be tinted when drawn.
struct TextImage {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
};

// Text rasterised with SDL_ttf in the DejaVu font, kept while it is drawn; a text not drawn for a few
// seconds is dropped. Without the font every text is empty (logged once).
class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const TextImage& Get(const std::string& text, int pixelHeight);
    // Call once a frame: frees what was not used lately.
    void EndFrame();

private:
    _TTF_Font* Font(int pixelHeight);

    struct Entry {
        TextImage image;
        long long lastUsed = 0;
    };
    std::map<int, _TTF_Font*> fonts_;
    std::map<int, std::map<std::string, Entry>> entries_;  // by pixel height, then text
    long long frame_ = 0;
    bool ready_ = false;
    bool warned_ = false;
};

}  // namespace engine
