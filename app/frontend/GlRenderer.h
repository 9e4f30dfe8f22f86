#pragma once
#include <vector>

#include "app/frontend/MeshPass.h"
#include "app/frontend/QuadBatch.h"
#include "app/frontend/RenderTargets.h"
#include "app/frontend/TextCache.h"
#include "app/frontend/TextureCache.h"
#include "app/frontend/UiPass.h"
#include "app/frontend/WorldPass.h"

namespace engine {

class Camera;
class BannerView;
class RenderScene;
class UiSystem;
struct AdOverlay;

// Draws one frame of the scene with the current GL context: cameras with a render texture first, then
// the screen cameras in depth order, then the UI (when there is one) and a full-screen ad (when one shows) on top. It only reads the scene.
class GlRenderer {
public:
    GlRenderer();
    // `banner` is drawn over the UI and `ad` over everything; either may be null.
    void Render(const RenderScene& scene, const UiSystem* ui, const AdOverlay* ad, int width, int height,
                const BannerView* banner = nullptr);

    RenderTargets& Targets() { return targets_; }

private:
    void DrawView(const RenderScene& scene, const Camera& camera, bool clear);

    MeshPass meshes_;
    QuadBatch quads_;
    TextureCache textures_;
    TextCache texts_;
    RenderTargets targets_;
    WorldPass world_;
    UiPass ui_;
    std::vector<const Camera*> screenCameras_;
    long long frame_ = 0;
};

}  // namespace engine
