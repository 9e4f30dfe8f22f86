#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {

class QuadBatch;
class TextCache;
struct AdOverlay;

// The full-screen ad of the desktop's ad network: a dark page with the ad's kind, its countdown and,
// once the ad may be closed, a close button in the top-right corner.
class AdOverlayView {
public:
    // The close button, in pixels from the bottom-left.
    static Rect CloseButton(int width, int height);
    static void Draw(const AdOverlay& ad, int width, int height, QuadBatch& quads, TextCache& texts, unsigned white);
};

}  // namespace engine
