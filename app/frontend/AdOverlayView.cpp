/*
 * Paints the ad screens as tinted quads and centred text, in drawable pixels with y pointing up.
 * Draw and DrawBanner each begin a batch with a projection that maps one unit to one pixel, add
 * their shapes from back to front and flush before returning. CloseButton and BannerStrip compute
 * geometry without drawing: Frontend tests presses against the same CloseButton rectangle that
 * Draw paints, so a change there moves the picture and the hit area together. The caller sets up
 * blending and turns the depth test off beforehand, as GlRenderer does.
 */
#include "app/frontend/AdOverlayView.h"

#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "app/frontend/QuadBatch.h"
#include "app/frontend/TextCache.h"
#include "engine/services/LocalAdNetwork.h"

namespace engine {
namespace {

const Color kPage = Color::Rgb(24, 26, 34, 240);
const Color kCard = Color::Rgb(250, 196, 40);
const Color kInk = Color::Rgb(30, 30, 30);
const Color kStrip = Color::Rgb(236, 238, 242);
constexpr float kPhonePoints = 360.0f;  // the width of a common phone, in points

// Stretches the caller's `white` texture over the rectangle, so the tint alone decides the fill
// colour.
void Box(const Rect& r, const Color& color, QuadBatch& quads, unsigned white) {
    const glm::vec3 corners[4] = {
        {r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    quads.Add(white, corners, {0, 0}, {1, 1}, color);
}

void Centered(TextCache& texts, const std::string& text, int pixels, glm::vec2 centre, const Color& color,
              QuadBatch& quads) {
    const TextImage& image = texts.Get(text, pixels);
    // Text that has no texture is skipped without a trace.
    if (!image.texture) return;
    // Whole pixels keep the glyphs sharp. An image 101 wide centred at 270 would start at 219.5
    // and is moved to 220.
    const float x = std::round(centre.x - static_cast<float>(image.width) * 0.5f);
    const float y = std::round(centre.y - static_cast<float>(image.height) * 0.5f);
    const glm::vec3 corners[4] = {{x, y, 0},
                                  {x + static_cast<float>(image.width), y, 0},
                                  {x + static_cast<float>(image.width), y + static_cast<float>(image.height), 0},
                                  {x, y + static_cast<float>(image.height), 0}};
    quads.Add(image.texture, corners, image.uv0, image.uv1, color);
}

const char* Title(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded ad";
        case AdFormat::AppOpen: return "Welcome back ad";
        default: return "Advertisement";
    }
}

}  // namespace

Rect AdOverlayView::CloseButton(int width, int height) {
    // For a 540 x 960 window the side is 64.8 rounded to 65 and the margin 19.5, so the button
    // starts at (455.5, 875.5). Using the shorter side keeps its size the same when the window is
    // turned.
    const float side = std::round(static_cast<float>(std::min(width, height)) * 0.12f);
    const float margin = side * 0.3f;
    return {static_cast<float>(width) - side - margin, static_cast<float>(height) - side - margin, side, side};
}

void AdOverlayView::Draw(const AdOverlay& ad, int width, int height, QuadBatch& quads, TextCache& texts,
                         unsigned white) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Every text size derives from this: 27 at a width of 540, so the title gets 54 pixels. The
    // floor of 8 keeps text sizes usable in a tiny window.
    const int unit = std::max(8, std::min(width, height) / 20);
    quads.Begin(glm::ortho(0.0f, w, 0.0f, h));
    Box({0, 0, w, h}, kPage, quads, white);
    Box({w * 0.1f, h * 0.35f, w * 0.8f, h * 0.3f}, kCard, quads, white);
    Centered(texts, Title(ad.format), unit * 2, {w * 0.5f, h * 0.55f}, kInk, quads);
    // Rounding up shows 5 for 4.2 seconds and still 1 for 0.3; the number disappears once nothing
    // is left.
    const std::string countdown =
        ad.secondsLeft > 0.0f ? std::to_string(static_cast<int>(std::ceil(ad.secondsLeft))) : "";
    if (!countdown.empty()) Centered(texts, countdown, unit * 3, {w * 0.5f, h * 0.44f}, kInk, quads);
    if (ad.rewardEarned) Centered(texts, "Reward earned", unit, {w * 0.5f, h * 0.39f}, kInk, quads);
    if (ad.closable) {
        const Rect close = CloseButton(width, height);
        Box(close, Color::White(), quads, white);
        Centered(texts, "X", static_cast<int>(close.height * 0.7f), close.Center(), kInk, quads);
    }
    quads.Flush();
}

Rect AdOverlayView::BannerStrip(const BannerView& banner, int width, int height) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A banner 50 points high in a window 540 pixels wide becomes 50 * 540 / 360 = 75 pixels. A
    // height of zero or less counts as one point, and the strip never exceeds the window.
    const float stripHeight = std::min(std::round(static_cast<float>(std::max(banner.Size().height, 1)) * w / kPhonePoints), h);
    return {0, banner.Position() == AdPosition::Top ? h - stripHeight : 0, w, stripHeight};
}

void AdOverlayView::DrawBanner(const BannerView& banner, int width, int height, QuadBatch& quads, TextCache& texts,
                               unsigned white) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Rect strip = BannerStrip(banner, width, height);
    const float scale = w / kPhonePoints;
    // The 4 pixels taken off leave 2 on each side when the card fills the width. A 320-point
    // banner at 540 pixels gives 480 - 4 = 476.
    const float cardWidth = std::min(static_cast<float>(std::max(banner.Size().width, 1)) * scale, w) - 4;
    const Rect card{std::round((w - cardWidth) * 0.5f), strip.y + 2, cardWidth, strip.height - 4};
    quads.Begin(glm::ortho(0.0f, w, 0.0f, h));
    Box(strip, kStrip, quads, white);
    // A strip of 4 pixels or less leaves the card no height, so only the strip and its text are
    // drawn.
    if (card.width > 0 && card.height > 0) Box(card, kCard, quads, white);
    Centered(texts, "Advertisement", static_cast<int>(strip.height * 0.4f), strip.Center(), kInk, quads);
    quads.Flush();
}

}  // namespace engine
