// 10,000 running tweens stepped in one frame (target: under 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

namespace {

constexpr int kTweens = 10000;

// A mix like the park's bills in flight: moves, rotations, scales, paths and value tweens, the
// last inside sequences.
void TenThousandTweensOneFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Engine engine;
    auto& world = engine.GetWorld();
    auto& tweens = engine.Service<engine::TweenSystem>();
    std::vector<float> values(kTweens / 5);
    for (int i = 0; i < kTweens; ++i) {
        engine::Object* o = world.CreateObject("bill");
        const float d = 1e6f;  // long enough to keep running through every iteration
        switch (i % 5) {
            case 0: engine::Tween::LocalMove(*o, {1, 2, 3}, d); break;
            case 1: engine::Tween::LocalRotate(*o, glm::vec3(0, 90, 0), d).SetEase(engine::Ease::Linear); break;
            case 2: engine::Tween::Scale(*o, 2.0f, d).SetEase(engine::Ease::OutBack); break;
            case 3: engine::Tween::LocalPath(*o, {{0, 0, 0}, {1, 2, 1}, {2, 0, 2}}, d); break;
            case 4: {
                float* v = &values[i / 5];
                engine::Sequence::Create().Append(
                    engine::Tween::Float(*o, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, d));
                break;
            }
        }
    }
    engine.GetClock().deltaTime = 1.0 / 60.0;
    tweens.Run(engine::Stage::Tweens);  // the first steps capture the start values
    for (auto _ : state) tweens.Run(engine::Stage::Tweens);
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(TenThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
