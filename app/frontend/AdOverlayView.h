#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class BannerView;
class QuadBatch;
class TextCache;
struct AdOverlay;

// The ads of the desktop's ad network. A full-screen ad: a dark page with the ad's kind, its countdown
// and, once the ad may be closed, a close button in the top-right corner. A banner: a light strip
// across the top or the bottom of the window with the ad's card in the middle.
class AdOverlayView {
public:
    // The close button, in pixels from the bottom-left.
    static Rect CloseButton(int width, int height);
    static void Draw(const AdOverlay& ad, int width, int height, QuadBatch& quads, TextCache& texts, unsigned white);
    // The banner's strip, in pixels from the bottom-left: its height in points at the scale of a
    // phone 360 points wide.
    static Rect BannerStrip(const BannerView& banner, int width, int height);
    static void DrawBanner(const BannerView& banner, int width, int height, QuadBatch& quads, TextCache& texts,
                           unsigned white);
};

}  // namespace engine
