// The cost of drawing a frame in the desktop window under Mesa's software renderer: 2,000 primitives
// with and without a full UI canvas over them, and the time from asking for the window to the first frame on screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include <GL/glew.h>

#include "app/frontend/GlRenderer.h"
#include "app/frontend/Window.h"
#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Both benchmarks build their scene with the two builders below, which put objects into the
// running engine, so an engine has to exist before either is called. DrawPrimitives sets up once
// and then times repeated updates and renders of the same scene. WindowToFirstFrame starts afresh
// in each iteration and reports a time it measures itself. They share the window size given here.
constexpr int kWidth = 540, kHeight = 960;

// A park-like field: primitives of every shape spread over a 100 x 100 ground, seen from above at 45 degrees.
void BuildScene(int primitives) {
    using namespace engine;
    // Raised 40 and set back 40 with a 45 degree pitch, the camera's view axis meets the ground at
    // the origin, the middle of the field.
    Object* eye = Object::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetLocalPosition({0, 40, -40});
    eye->SetLocalEulerAngles({45, 0, 0});
    eye->AddComponent<Camera>();
    Object::Create("Sun")->AddComponent<Light>()->GetObject().SetLocalEulerAngles({50, -30, 0});
    auto* ground = Object::Create("ground")->AddComponent<MeshRenderer>();
    ground->shape = PrimitiveShape::Plane;
    ground->GetObject().SetLocalScale({10, 1, 10});
    for (int i = 0; i < primitives; ++i) {
        Object* o = Object::Create("p");
        // Braced values are evaluated left to right, so x is drawn before z, and the same seed
        // gives the same field.
        o->SetLocalPosition({Random::RangeInclusive(-50.0f, 50.0f), 0.5f, Random::RangeInclusive(-50.0f, 50.0f)});
        o->SetLocalEulerAngles({0, Random::RangeInclusive(0.0f, 360.0f), 0});
        auto* r = o->AddComponent<MeshRenderer>();
        // Cycles through the enum values 0 to 3, so 2,000 primitives make 500 of each shape.
        r->shape = static_cast<PrimitiveShape>(i % 4);
        r->OwnMaterial()->color = Color{Random::RangeInclusive(0.3f, 1.0f), Random::RangeInclusive(0.3f, 1.0f),
                                        Random::RangeInclusive(0.3f, 1.0f), 1.0f};
    }
}

// A busy head-up display: a grid of 8 x 12 panels over the whole 1080 x 1920 canvas, each an image
// (every third one filled radially, every third horizontally) with a text, every fourth a button.
void BuildCanvas() {
    using namespace engine;
    Object* canvas = Object::Create("Canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < 96; ++i) {
        Object* panel = Object::Create("panel", canvas);
        auto* rect = panel->AddComponent<RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({125, 150});
        // Steps of 135 and 160 leave gaps of 10 between panels. Panel 95 is column 7, row 11, at
        // (945, 1760), and ends at (1070, 1910), just inside the canvas.
        rect->SetAnchoredPosition({static_cast<float>(i % 8) * 135.0f, static_cast<float>(i / 8) * 160.0f});
        auto* image = panel->AddComponent<Image>();
        // Red climbs from 0.2 to 0.96 over the 96 panels.
        image->SetColor(Color{0.2f + 0.008f * static_cast<float>(i), 0.6f, 0.9f, 0.8f});
        if (i % 3 != 2) {
            image->SetType(Image::Type::Filled);
            image->SetFillMethod(i % 3 == 0 ? Image::FillMethod::Radial360 : Image::FillMethod::Horizontal);
            image->SetFillAmount(0.7f);
        }
        if (i % 4 == 0) panel->AddComponent<Button>();
        Object* label = Object::Create("label", panel);
        auto* labelRect = label->AddComponent<RectTransform>();
        labelRect->SetAnchorMin({0, 0});
        labelRect->SetAnchorMax({1, 1});
        labelRect->SetSizeDelta({0, 0});
        labelRect->SetAnchoredPosition({0, 0});
        auto* text = label->AddComponent<Text>();
        text->SetText(std::to_string(1000 + i));
        text->SetFontSize(40);
        text->SetAlignment(TextAnchor::MiddleCenter);
    }
}

void DrawPrimitives(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment, so a run can still choose another
    // one. It must come before the window is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine;
    engine::Window window("bench", kWidth, kHeight);
    if (!window.Ok()) {
        state.SkipWithError(window.Error().c_str());
        return;
    }
    // GL calls need a current context, so the renderer comes after the window and its check.
    engine::GlRenderer renderer;
    BuildScene(static_cast<int>(state.range(0)));
    const bool withUi = state.range(1) != 0;
    if (withUi) BuildCanvas();
    auto& scene = engine.Service<engine::RenderScene>();
    scene.screenWidth = kWidth;
    scene.screenHeight = kHeight;
    const engine::UiSystem* ui = withUi ? &engine.Service<engine::UiSystem>() : nullptr;
    for (auto _ : state) {
        // The engine's update is timed along with the drawing.
        engine.Frame(1.0 / 60.0);
        renderer.Render(scene, ui, nullptr, kWidth, kHeight);
        glFinish();  // the software renderer works until here
    }
    state.counters["primitives"] = static_cast<double>(state.range(0));
}
// Wall-clock time is used because the calling thread's CPU time would miss rendering done on other
// threads.
BENCHMARK(DrawPrimitives)->Args({2000, 0})->Args({2000, 1})->ArgNames({"primitives", "ui"})->Unit(benchmark::kMillisecond)->UseRealTime();

void WindowToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        engine::Engine engine;
        // The clock starts after the engine is up, so only the window, renderer, scene and first
        // frame count. Teardown falls after the time is taken.
        const auto start = std::chrono::steady_clock::now();
        engine::Window window("bench", kWidth, kHeight);
        if (!window.Ok()) {
            state.SkipWithError(window.Error().c_str());
            return;
        }
        engine::GlRenderer renderer;
        BuildScene(100);
        engine.Frame(1.0 / 60.0);
        renderer.Render(engine.Service<engine::RenderScene>(), nullptr, nullptr, kWidth, kHeight);
        window.Present();
        // Waits for the drawing to complete, otherwise the clock could stop with work still
        // queued.
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
// Manual time makes the benchmark report the seconds passed to SetIterationTime, not the whole
// loop body.
BENCHMARK(WindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
