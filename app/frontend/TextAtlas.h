#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Where a picture sits in the atlas: its page's texture and the texture coordinates of its bottom-left
// (uv0) and top-right (uv1) corners, as QuadBatch takes them.
struct AtlasSpot {
    unsigned texture = 0;
    glm::vec2 uv0{0.0f};
    glm::vec2 uv1{0.0f};
    int page = -1;
};

// Rendered texts packed side by side into a few large textures, so that the UI draws from one texture
// in one call instead of one call per text. Each page also holds a white patch for untextured quads.
// A page is packed in rows and never repacked; it is freed once nothing on it is in use and new
// pictures go to a newer page.
class TextAtlas {
public:
    TextAtlas() = default;
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Copies in RGBA pixels, rows from the top, `pitch` bytes apart.
    AtlasSpot Place(int width, int height, const void* rgba, int pitch);
    void Release(const AtlasSpot& spot);
    // A white patch on the page new pictures go to: quads drawn with it batch with the texts there.
    AtlasSpot White();

private:
    struct Page {
        unsigned texture = 0;
        int width = 0, height = 0;
        int x = 0, y = 0, rowHeight = 0;  // where the next picture goes
        int live = 0;
    };
    AtlasSpot Spot(int page, int x, int y, int width, int height) const;
    int OpenPage(int width, int height);
    void FreePage(int page);

    std::vector<Page> pages_;
    int current_ = -1;
};

}  // namespace engine
