/*
 * Drives the engine from the desktop's main loop. Run opens the window, then for each frame polls
 * events, stores the drawable size in the scene, steps the engine, brings the audio in line,
 * renders, presents and sleeps until the next deadline. The engine's step comes before sound and
 * drawing, so both show the state of the same frame. A screenshot run uses fixed time steps
 * without pacing and ends by writing a PNG. Run shuts the engine down on its way out, also when
 * the window cannot be opened.
 */
#include "app/frontend/Frontend.h"

#include <chrono>
#include <thread>

#include <SDL2/SDL.h>

#include "app/frontend/AdOverlayView.h"
#include "app/frontend/AudioOutput.h"
#include "app/frontend/GlRenderer.h"
#include "app/frontend/InputFeed.h"
#include "app/frontend/Screenshot.h"
#include "app/frontend/Window.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/RenderScene.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
constexpr int kDefaultFrameRate = 60;

double Seconds(WallClock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

LocalAdNetwork* Frontend::DesktopAds(Engine& engine) {
    // Only once the game has asked for its services: the window does not start them itself.
    if (!engine.FindService<Services>()) return nullptr;
    // The cast gives null when a different ad network stands behind the services; callers then
    // treat the game as having no desktop ads.
    auto* ads = dynamic_cast<LocalAdNetwork*>(&Services::Ads());
    if (ads) ads->SetPlayerCloses(true);
    return ads;
}

bool Frontend::PollEvents(Engine& engine, const Window& window) {
    InputSystem& input = engine.Service<InputSystem>();
    LocalAdNetwork* ads = DesktopAds(engine);
    // Both sizes are read once for the whole queue, so a resize among these events counts from the
    // next call.
    glm::ivec2 size, drawable;
    window.Size(size.x, size.y);
    window.DrawableSize(drawable.x, drawable.y);
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
        // The queue is still drained after a quit, and Run leaves its loop once this call returns.
        if (event.type == SDL_QUIT) open = false;
        // The overlay is looked up again for each event, so an ad closed by one press does not
        // hold back the events after it.
        if (ads && ads->Overlay() && InputFeed::IsPointer(event)) {
            // A full-screen ad covers the game: presses go to its close button only.
            const auto press = InputFeed::PressAt(event, size, drawable);
            if (press && AdOverlayView::CloseButton(drawable.x, drawable.y).Contains(*press)) ads->CloseOverlay();
            continue;
        }
        // Past this line only window events remain; input has been handed over and everything else
        // is ignored.
        if (InputFeed::Feed(event, input, size, drawable) || event.type != SDL_WINDOWEVENT) continue;
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.Focus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.Focus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: engine.Pause(true); break;
            case SDL_WINDOWEVENT_RESTORED: engine.Pause(false); break;
            default: break;
        }
    }
    return open;
}

int Frontend::Run(Engine& engine) {
    const WallClock::time_point started = WallClock::now();
    Window window(options_.title, options_.width, options_.height);
    if (!window.Ok()) {
        Log::Error("{}. Without a display run with --headless, under xvfb-run, or with SDL_VIDEODRIVER=offscreen",
                   window.Error());
        // The engine was already running when it was passed in, so it is shut down even though no
        // frame was run.
        engine.Shutdown();
        return 1;
    }
    // Declared after the window and therefore destroyed before it, while the GL context its
    // buffers and textures belong to still exists.
    GlRenderer renderer;
    AudioOutput audio;
    RenderScene& scene = engine.Service<RenderScene>();
    const bool screenshot = !options_.screenshotPath.empty();
    int status = 0;

    WallClock::time_point last = WallClock::now();
    WallClock::time_point deadline = last;
    for (int frame = 0; !engine.QuitRequested(); ++frame) {
        if (!PollEvents(engine, window)) break;
        int width = 0, height = 0;
        window.DrawableSize(width, height);
        scene.screenWidth = width;
        scene.screenHeight = height;

        // Read every frame, so the game can change its rate while running; zero or less means the
        // default.
        const int fps = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : kDefaultFrameRate;
        const WallClock::time_point now = WallClock::now();
        // Screenshots step a fixed frame time so that they show the same frame every run.
        engine.Frame(screenshot || frame == 0 ? 1.0 / kDefaultFrameRate : Seconds(now - last));
        last = now;
        // Looked up every frame because the service may appear late. Running after the engine's
        // step lets a voice started in this frame sound at once.
        if (const AudioSystem* sounds = engine.FindService<AudioSystem>()) audio.Update(*sounds);
        // Looked up again because the step above may have started the services or changed the ad.
        const LocalAdNetwork* ads = DesktopAds(engine);
        // The shared pointer keeps the banner alive until it has been drawn.
        const std::shared_ptr<BannerView> banner = ads ? ads->ShownBanner() : nullptr;
        renderer.Render(scene, engine.FindService<UiSystem>(), ads && ads->Overlay() ? &*ads->Overlay() : nullptr,
                        width, height, banner.get());

        // The pixels are read before Present, since a swap leaves the back buffer undefined. With
        // `frames` at 3 the picture is taken when `frame` is 2; a value of 1 or less takes the
        // first frame. A failed write becomes exit code 1.
        if (screenshot && frame + 1 >= options_.frames) {
            status = Screenshot::WritePng(options_.screenshotPath, width, height, window.ReadPixels(width, height))
                         ? 0
                         : 1;
            break;
        }
        window.Present();
        if (frame == 0)
            Log::Info("first frame shown {:.1f} ms after the window was asked for",
                      Seconds(WallClock::now() - started) * 1000.0);
        if (screenshot) continue;

        const auto period = std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(1.0 / fps));
        // Deadlines advance by whole periods instead of counting from now, so small oversleeps do
        // not add up.
        deadline += period;
        const WallClock::time_point after = WallClock::now();
        // At 60 frames a second the period is 16.7 ms. A frame 10 ms late keeps its deadline and
        // the next sleep is shorter; one 50 ms late starts afresh from now.
        if (deadline < after - period) deadline = after;  // fell behind: do not race to catch up
        std::this_thread::sleep_until(deadline);
    }
    engine.Shutdown();
    return status;
}

}  // namespace engine
