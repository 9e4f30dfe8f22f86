#pragma once

namespace engine {

class QuadBatch;
class RenderTargets;
class TextCache;
class TextureCache;
class UiSystem;

// Draws the screen-space UI on top of the scene, in the UI's drawing order: images (plain or filled
// horizontally, vertically or radially), raw images showing render textures, texts, and then the
// immediate-mode labels. It reads the rectangles of the UI's last layout.
class UiPass {
public:
    void Draw(const UiSystem& ui, int width, int height, QuadBatch& quads, TextureCache& textures,
              TextCache& texts, const RenderTargets& targets);
};

}  // namespace engine
