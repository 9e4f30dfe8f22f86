/*
 * Turns the scene into one finished frame, leaving the swap to the caller. Render draws the
 * cameras with a render texture first, then the window's cameras by depth, then UI, banner and ad.
 * DrawView handles one camera: solid meshes with depth writes, then blended quads that only test
 * against them. The passes share GL state and one quad batch, so the order of the state changes
 * matters.
 */
#include "app/frontend/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <GL/glew.h>

#include "app/frontend/AdOverlayView.h"
#include "engine/fx/EffectsSystem.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

const Color kNoCamera = Color::Rgb(30, 30, 36);

}  // namespace

GlRenderer::GlRenderer() {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view flips Z (our forward is +Z, GL's eye looks down -Z), which mirrors the winding.
    glFrontFace(GL_CW);
    // Lets a surface at exactly the same depth as an earlier one still be drawn.
    glDepthFunc(GL_LEQUAL);
}

void GlRenderer::DrawView(const RenderScene& scene, const Camera& camera, bool clear) {
    if (clear) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        // glClear obeys the depth mask; with writes off the old depth values would survive.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // A later camera keeps the picture below it but resets depth, so that nearer objects of
        // the earlier camera do not hide its own.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The size in pixels of one unit at distance one, used by MeshPass to choose the detail. With
    // a viewport 960 high and a field of view of 60 degrees it is 480 / tan(30°), about 831.
    // Reading the viewport from GL makes it fit render textures as well as the window.
    const float pixelsPerUnit = static_cast<float>(viewport[3]) * 0.5f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    meshes_.Draw(scene, viewProjection, camera.GetObject().Position(), pixelsPerUnit);

    // Quads are seen from both sides, blend, and do not hide each other.
    glDisable(GL_CULL_FACE);
    // The depth test stays on, so meshes in front still hide the quads.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quads_.Begin(viewProjection);
    const Object& eye = camera.GetObject();
    const Engine* engine = Engine::Current();
    world_.Draw(scene, engine ? engine->FindService<EffectsSystem>() : nullptr, eye.Position(), eye.Right(), eye.Up(),
                quads_, textures_, texts_);
    // Writes go back on for the depth clear of the next view.
    glDepthMask(GL_TRUE);
}

void GlRenderer::Render(const RenderScene& scene, const UiSystem* ui, const AdOverlay* ad, int width, int height,
                        const BannerView* banner) {
    screenCameras_.clear();
    for (const Camera* camera : scene.cameras.Items()) {
        // A camera whose target cannot be bound is left out for this frame.
        if (!camera->targetTexture) {
            screenCameras_.push_back(camera);
        } else if (targets_.Bind(camera->targetTexture)) {
            DrawView(scene, *camera, true);
        }
    }
    // Goes back to the window after the render textures, whatever target was bound last.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Cameras of equal depth keep the scene's order, so their layering does not flicker. The
    // lowest depth comes first and is the one that clears the colour.
    std::stable_sort(screenCameras_.begin(), screenCameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Without a camera nothing else would clear the window, and old pixels would remain under the
    // UI.
    if (screenCameras_.empty()) {
        glClearColor(kNoCamera.r, kNoCamera.g, kNoCamera.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < screenCameras_.size(); ++i) DrawView(scene, *screenCameras_[i], i == 0);
    // From here on the order of drawing alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends over the scene; alpha keeps the framebuffer opaque, so a read-back PNG is not
    // washed out where the UI is translucent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (ui) ui_.Draw(*ui, width, height, quads_, textures_, texts_, targets_);
    if (banner) AdOverlayView::DrawBanner(*banner, width, height, quads_, texts_, textures_.White());
    if (ad) AdOverlayView::Draw(*ad, width, height, quads_, texts_, textures_.White());

    texts_.EndFrame();
    // Unused textures and targets are looked for every 300 frames, five seconds at 60 a second.
    if (++frame_ % 300 == 0) {
        textures_.Sweep();
        targets_.Sweep();
    }
}

}  // namespace engine
