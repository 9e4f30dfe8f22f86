// Content loading: a 2,000-object scene (target under 50 ms) and a 50-object template (target under
// 50 µs per copy).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/resources/SceneManager.h"
#include "engine/resources/Template.h"
#include "engine/resources/Reflect.h"

namespace engine {
namespace {

class BenchMover : public Component {
public:
    float speed = 0.0f;
    glm::vec3 offset{0.0f};
    Color tint;
    std::string label;
    Handle<Object> target;
    static void Reflect(FieldRegistrar<BenchMover>& r) {
        r.Field("speed", &BenchMover::speed)
            .Field("offset", &BenchMover::offset)
            .Field("tint", &BenchMover::tint)
            .Field("label", &BenchMover::label)
            .Field("target", &BenchMover::target);
    }
};
ENGINE_REGISTER_COMPONENT(BenchMover);

// A root with `children` children, each a mover aimed at its first sibling (paths in a scene start
// at the top-level object, in a template below the root).
nlohmann::json Group(const std::string& name, int children, const std::string& scope) {
    nlohmann::json root = {{"name", name}, {"position", {1, 2, 3}}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < children; ++i) {
        root["children"].push_back(
            {{"name", "n" + std::to_string(i)},
             {"position", {i, 0, 0}},
             {"rotation", {0, 90, 0}},
             {"components",
              {{{"type", "BenchMover"}, {"speed", 1.5}, {"offset", {0, 1, 0}}, {"tint", "#ff8800"},
                {"label", "x"}, {"target", scope + "n0"}}}}});
    }
    return root;
}

class Content {
public:
    Content() : dir_(std::filesystem::temp_directory_path() / "parkline-content-bench") {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Scenes");
        std::filesystem::create_directories(dir_ / "Prefabs");
        std::ofstream(dir_ / "BuildList.json") << R"({"scenes": ["Big"]})";
        nlohmann::json scene = {{"objects", nlohmann::json::array()}};
        for (int g = 0; g < 100; ++g) scene["objects"].push_back(Group("g" + std::to_string(g), 19, "g" + std::to_string(g) + "/"));  // 2,000
        std::ofstream(dir_ / "Scenes/Big.json") << scene.dump();
        std::ofstream(dir_ / "Prefabs/Fifty.json") << Group("Fifty", 49, "").dump();
        Resources::SetRoot(dir_);
    }
    ~Content() {
        Resources::SetRoot(PARKLINE_ASSETS_DIR);
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
};

void SceneOf2000Objects(benchmark::State& state, bool cached) {
    Content content;
    Engine engine;
    for (auto _ : state) {
        if (!cached) Resources::ClearCache();
        if (!SceneManager::LoadScene("Big")) state.SkipWithError("the scene did not load");
    }
    state.counters["objects"] = engine.GetWorld().ObjectCount();
}

// Reading, checking and building the scene, and taking down the previous copy.
void BM_LoadScene2000Objects(benchmark::State& state) { SceneOf2000Objects(state, false); }
// The same scene once its file has been read: building and taking down only.
void BM_LoadScene2000ObjectsRead(benchmark::State& state) { SceneOf2000Objects(state, true); }

void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    Content content;
    Engine engine;
    auto fifty = Resources::Load<Template>("Prefabs/Fifty");
    if (!fifty) {
        state.SkipWithError("the template did not load");
        return;
    }
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fifty->Instantiate());
        if (++made == 200) {
            state.PauseTiming();
            engine.GetWorld().DestroyAllButSurvivors();
            engine.GetWorld().FlushDestroyed();
            made = 0;
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_LoadScene2000Objects)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene2000ObjectsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();
