#include "app/frontend/UiPass.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "app/frontend/QuadBatch.h"
#include "app/frontend/RenderTargets.h"
#include "app/frontend/TextCache.h"
#include "app/frontend/TextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void Corners(const Rect& r, glm::vec3 (&out)[4]) {
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x + r.width, r.y, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x, r.y + r.height, 0};
}

// Where the radial fill starts for each fill origin, in degrees clockwise from the bottom.
constexpr float kRadialStart[4] = {0.0f, 270.0f, 180.0f, 90.0f};  // bottom, right, top, left

void DrawImage(const Image& image, const Color& color, QuadBatch& quads, TextureCache& textures, TextCache& texts) {
    Rect r = image.ScreenRect();
    // Sprite rows run from the top: the bottom of the rectangle reads v = 1.
    glm::vec2 uv0(0, 1), uv1(1, 0);
    QuadCutShape cut;
    if (image.GetType() == Image::Type::Filled) {
        const float fill = image.FillAmount();
        const bool fromFar = image.FillOrigin() == 1;  // right, or top
        switch (image.GetFillMethod()) {
            case Image::FillMethod::Horizontal:
                if (fromFar) {
                    r.x += r.width * (1 - fill);
                    uv0.x = 1 - fill;
                } else {
                    uv1.x = fill;
                }
                r.width *= fill;
                break;
            case Image::FillMethod::Vertical:
                if (fromFar) {
                    r.y += r.height * (1 - fill);
                    uv0.y = fill;
                } else {
                    uv1.y = 1 - fill;
                }
                r.height *= fill;
                break;
            case Image::FillMethod::Radial360:
                cut = {QuadCut::RadialFill, fill, kRadialStart[static_cast<unsigned>(image.FillOrigin()) & 3u],
                       image.FillClockwise()};
                break;
        }
        if (r.width <= 0 || r.height <= 0 || fill <= 0) return;
    }
    unsigned texture = textures.Get(image.GetSprite());
    if (texture == textures.White()) {
        // Plain panels take white from the text atlas, so they and the texts on them draw in one call.
        const AtlasSpot white = texts.White();
        texture = white.texture;
        uv0 = uv1 = white.uv0;
    }
    glm::vec3 corners[4];
    Corners(r, corners);
    quads.Add(texture, corners, uv0, uv1, color, cut);
}

// A text image placed in a rectangle by its alignment.
void DrawText(const TextImage& image, const Rect& r, TextAnchor alignment, const Color& color, QuadBatch& quads) {
    if (!image.texture) return;
    const int a = static_cast<int>(alignment);
    const float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
    const float column = static_cast<float>(a % 3), row = static_cast<float>(a / 3);  // row 0 is the top
    const float x = std::round(r.x + (r.width - w) * column * 0.5f);
    const float y = std::round(r.y + (r.height - h) * (2 - row) * 0.5f);
    glm::vec3 corners[4];
    Corners({x, y, w, h}, corners);
    quads.Add(image.texture, corners, image.uv0, image.uv1, color);
}

}  // namespace

void UiPass::Draw(const UiSystem& ui, int width, int height, QuadBatch& quads, TextureCache& textures,
                  TextCache& texts, const RenderTargets& targets) {
    quads.Begin(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height)));
    for (const Graphic* g : ui.DrawList()) {
        const Color color = g->GetColor() * g->Tint();
        if (color.a <= 0.0f) continue;
        if (const auto* image = dynamic_cast<const Image*>(g)) {
            DrawImage(*image, color, quads, textures, texts);
        } else if (const auto* raw = dynamic_cast<const RawImage*>(g)) {
            const unsigned texture = raw->Texture() ? targets.ColorTexture(raw->Texture()->id) : 0;
            if (!texture) continue;
            glm::vec3 corners[4];
            Corners(raw->ScreenRect(), corners);
            quads.Add(texture, corners, {0, 0}, {1, 1}, color);  // framebuffer rows run from the bottom
        } else if (const auto* text = dynamic_cast<const Text*>(g)) {
            // Font sizes are in canvas units; the canvas scale is on the text's object.
            const int pixels = static_cast<int>(std::lround(text->FontSize() * text->GetObject().LossyScale().y));
            DrawText(texts.Get(text->GetText(), pixels), g->ScreenRect(), text->Alignment(), color, quads);
        }
    }
    for (const GuiLabel& label : ui.Labels()) {
        // Labels count from the top-left corner, y down.
        const Rect r{label.rect.x, static_cast<float>(height) - label.rect.y - label.rect.height, label.rect.width,
                     label.rect.height};
        DrawText(texts.Get(label.text, label.style.fontSize), r, label.style.alignment, label.style.textColor, quads);
    }
    quads.Flush();
}

}  // namespace engine
