// The cost of drawing a frame in the desktop window under Mesa's software renderer: 2,000 primitives,
// and the time from asking for the window to the first frame on screen.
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

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A park-like field: primitives of every shape spread over a 100 x 100 ground, seen from above at 45 degrees.
void BuildScene(int primitives) {
    using namespace engine;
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
        o->SetLocalPosition({Random::RangeInclusive(-50.0f, 50.0f), 0.5f, Random::RangeInclusive(-50.0f, 50.0f)});
        o->SetLocalEulerAngles({0, Random::RangeInclusive(0.0f, 360.0f), 0});
        auto* r = o->AddComponent<MeshRenderer>();
        r->shape = static_cast<PrimitiveShape>(i % 4);
        r->OwnMaterial()->color = Color{Random::RangeInclusive(0.3f, 1.0f), Random::RangeInclusive(0.3f, 1.0f),
                                        Random::RangeInclusive(0.3f, 1.0f), 1.0f};
    }
}

void DrawPrimitives(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Engine engine;
    engine::Window window("bench", kWidth, kHeight);
    if (!window.Ok()) {
        state.SkipWithError(window.Error().c_str());
        return;
    }
    engine::GlRenderer renderer;
    BuildScene(static_cast<int>(state.range(0)));
    auto& scene = engine.Service<engine::RenderScene>();
    for (auto _ : state) {
        engine.Frame(1.0 / 60.0);
        renderer.Render(scene, nullptr, nullptr, kWidth, kHeight);
        glFinish();  // the software renderer works until here
    }
    state.counters["primitives"] = static_cast<double>(state.range(0));
}
BENCHMARK(DrawPrimitives)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void WindowToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        engine::Engine engine;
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
        glFinish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(WindowToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
