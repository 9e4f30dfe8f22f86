/*
 * Packs pictures into large textures, left to right in rows, and hands out their texture
 * coordinates. Place adds to the current page and opens another when neither the current row nor a
 * new one below has room. Each page counts its live pictures, so every placed spot must be
 * released once; the space comes back only when the whole page is freed.
 */
#include "app/frontend/TextAtlas.h"

#include <algorithm>

#include <GL/glew.h>

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kGap = 2;    // empty texels around each picture, so filtering never reaches a neighbour
constexpr int kWhite = 4;  // the white patch; drawn from its centre

}  // namespace

TextAtlas::~TextAtlas() {
    for (const Page& page : pages_)
        if (page.texture) glDeleteTextures(1, &page.texture);
}

// For x 100, y 50 and size 40 x 20 on a 1024 page, uv0 is (100, 70) / 1024 and uv1 is (140, 50) /
// 1024.
AtlasSpot TextAtlas::Spot(int page, int x, int y, int width, int height) const {
    const Page& p = pages_[static_cast<std::size_t>(page)];
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // Rows run from the top: the bottom edge of the picture has the larger v.
    return {p.texture, {static_cast<float>(x) / w, static_cast<float>(y + height) / h},
            {static_cast<float>(x + width) / w, static_cast<float>(y) / h}, page};
}

int TextAtlas::OpenPage(int width, int height) {
    // Reuses the slot of a freed page. Slots are not erased, because spots hold page numbers that
    // must stay valid.
    auto slot = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.texture == 0; });
    if (slot == pages_.end()) slot = pages_.insert(pages_.end(), Page{});
    const int index = static_cast<int>(slot - pages_.begin());
    Page& page = *slot;
    // The first row starts right of the white patch, at x 6, and is at least as high as the patch.
    page = Page{0, width, height, kWhite + kGap, 0, kWhite, 0};
    glGenTextures(1, &page.texture);
    glBindTexture(GL_TEXTURE_2D, page.texture);
    // Cleared to transparent, so the gaps between pictures stay empty.
    const std::vector<unsigned char> clear(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<unsigned char> white(kWhite * kWhite * 4, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWhite, kWhite, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    return index;
}

void TextAtlas::FreePage(int page) {
    Page& p = pages_[static_cast<std::size_t>(page)];
    glDeleteTextures(1, &p.texture);
    p = Page{};
}

AtlasSpot TextAtlas::Place(int width, int height, const void* rgba, int pitch) {
    if (width <= 0 || height <= 0) return {};
    const int needWidth = width + kGap, needHeight = height + kGap;
    auto fits = [&](const Page& p) {
        const bool rowFits = p.x + needWidth <= p.width && p.y + needHeight <= p.height;
        const bool nextRowFits = needWidth <= p.width && p.y + p.rowHeight + needHeight <= p.height;
        return rowFits || nextRowFits;
    };
    if (current_ < 0 || !fits(pages_[static_cast<std::size_t>(current_)])) {
        // The old page still has its texture while the new one opens, so its slot cannot be taken.
        const int previous = current_;
        // A picture too big for a normal page gets a page of its own size: width 1100 needs 1102
        // with the gap, and the page becomes 1108 wide to fit it beside the patch.
        current_ = OpenPage(std::max(kPageSize, needWidth + kWhite + kGap), std::max(kPageSize, needHeight + kWhite));
        // Release spares the current page even when it is empty, so an empty page has to be freed
        // here once it stops being current.
        if (previous >= 0 && pages_[static_cast<std::size_t>(previous)].live == 0) FreePage(previous);
    }
    // Taken after OpenPage, which can grow `pages_` and move its elements.
    Page& page = pages_[static_cast<std::size_t>(current_)];
    if (page.x + needWidth > page.width || page.y + needHeight > page.height) {
        page.x = 0;
        page.y += page.rowHeight;
        page.rowHeight = 0;
    }
    const int x = page.x, y = page.y;
    page.x += needWidth;
    page.rowHeight = std::max(page.rowHeight, needHeight);
    ++page.live;
    glBindTexture(GL_TEXTURE_2D, page.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL counts row length in pixels, while `pitch` is in bytes at 4 per pixel; rows may carry
    // padding at their end.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // This setting is shared by the whole context, and a leftover value would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return Spot(current_, x, y, width, height);
}

void TextAtlas::Release(const AtlasSpot& spot) {
    // The spot of an empty picture has page -1 and is ignored.
    if (spot.page < 0 || static_cast<std::size_t>(spot.page) >= pages_.size()) return;
    Page& page = pages_[static_cast<std::size_t>(spot.page)];
    if (--page.live <= 0 && spot.page != current_) FreePage(spot.page);
}

AtlasSpot TextAtlas::White() {
    if (current_ < 0) current_ = OpenPage(kPageSize, kPageSize);
    // Both corners are the same point in the middle of the patch, so filtering reads white texels
    // only. The spot is not counted as live: ask for it again rather than keep it, as its page may
    // be freed.
    return Spot(current_, kWhite / 2, kWhite / 2, 0, 0);
}

}  // namespace engine
