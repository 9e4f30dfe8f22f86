// The park's physics and navigation load: agents on a park-sized mesh among static colliders and
// triggers, the navigation mesh build, and the park workload of the performance notes on the layout
// the comparison runs used (park_workload_layout.txt beside this file).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/nav/NavGround.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"

namespace {

using namespace engine;

// Walks to a random point of the park, and on arrival to another.
class Walker : public Component {
public:
    NavMeshAgent* agent = nullptr;
    void Awake() override { agent = GetComponent<NavMeshAgent>(); }
    void Update() override {
        if (agent->PathPending() || agent->RemainingDistance() > 0.05f) return;
        agent->SetDestination({Random::RangeInclusive(-48.0f, 48.0f), 0.0f, Random::RangeInclusive(-48.0f, 48.0f)});
    }
};

// Drives round a circle about the origin: the avatar on its character controller (walking to where
// the circle has got to, so it stays on it), or a kinematic trigger moved by its transform.
class Circler : public Component {
public:
    float radius = 20.0f;
    float speed = 8.0f;
    float angle = 0.0f;
    CharacterController* controller = nullptr;
    void Awake() override { controller = GetComponent<CharacterController>(); }
    void Update() override {
        const float dt = Time::DeltaTime();
        angle += speed / radius * dt;
        const glm::vec3 target(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        if (controller)
            controller->SimpleMove((target - GetObject().Position()) / dt);
        else
            GetObject().SetPosition(target + glm::vec3(0.0f, 0.5f, 0.0f));
    }
};

class TriggerCounter : public Component {
public:
    long enters = 0, exits = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
    void OnTriggerExit(Collider&) override { ++exits; }
};

struct ParkShape {
    int buildings = 14;
    float buildingSize = 8.0f;
    int pads = 42;       // 2 x 2 static triggers
    int piles = 15;      // 3 x 3 static triggers
    int movers = 0;      // kinematic triggers on circles
    int people = 100;
};

Object* Box(const char* name, glm::vec3 at, glm::vec3 size, bool trigger) {
    Object* o = Object::Create(name);
    o->SetPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return o;
}

// Pads, piles and exit pads answer only the avatar: people walk through pads and round piles
// without the physics world pairing them.
constexpr int kPadLayer = 8;
constexpr int kPeopleLayer = 9;

// A point in the park off the buildings' grid, spread evenly by index.
glm::vec3 Spot(int i, int count, float y) {
    const float a = 2.399963f * static_cast<float>(i);  // golden angle
    const float r = 46.0f * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    return {r * std::cos(a), y, r * std::sin(a)};
}

// People walking the navigation mesh at 3.5 units/s, each from its spot to random destinations.
void AddPeople(int count) {
    for (int i = 0; i < count; ++i) {
        Object* person = Object::Create("person");
        person->SetLayer(kPeopleLayer);
        glm::vec3 at;
        NavMesh::Get().Project(Spot(i, count, 0.0f), {4, 2, 4}, at);
        person->SetPosition(at);
        person->AddComponent<Rigidbody>()->SetIsKinematic(true);
        auto* capsule = person->AddComponent<CapsuleCollider>();
        capsule->SetDimensions(0.4f, 1.8f);
        capsule->SetCenter({0, 1.5f, 0});  // standing clear of the ground's collider
        person->AddComponent<NavMeshAgent>()->speed = 3.5f;
        person->AddComponent<Walker>();
    }
}

EngineConfig SeededConfig() {
    EngineConfig config;
    config.seed = 7;
    return config;
}

class Park {
public:
    explicit Park(const ParkShape& shape) : engine_(SeededConfig()) {
        Object* ground = Box("ground", {0, -0.5f, 0}, {100, 1, 100}, false);
        ground->AddComponent<NavGround>();
        // Buildings on a jittered grid, clear of the avatar's circle.
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(shape.buildings))));
        for (int i = 0; i < shape.buildings; ++i) {
            const float gx = -40.0f + 80.0f * static_cast<float>(i % side) / static_cast<float>(std::max(1, side - 1));
            const float gz = -40.0f + 80.0f * static_cast<float>(i / side) / static_cast<float>(std::max(1, side - 1));
            const float h = shape.buildingSize;
            Box("building", {gx, 2.0f, gz}, {h, 4.0f, h}, false)->AddComponent<NavObstacle>();
        }
        for (int i = 0; i < shape.pads; ++i) Box("pad", Spot(i, shape.pads, 0.1f), {2, 0.2f, 2}, true);
        for (int i = 0; i < shape.piles; ++i) Box("pile", Spot(i, shape.piles, 0.5f) * 0.9f, {3, 1, 3}, true);
        for (int i = 0; i < shape.movers; ++i) {
            Object* mover = Box("mover", {0, 0.5f, 0}, {1.5f, 1, 1.5f}, true);
            mover->AddComponent<Rigidbody>()->SetIsKinematic(true);
            auto* c = mover->AddComponent<Circler>();
            c->radius = 10.0f + 1.5f * static_cast<float>(i);
            c->speed = 3.0f;
            c->angle = static_cast<float>(i);
        }
        NavMesh::Get().Build();
        AddPeople(shape.people);
    }

    Engine& Get() { return engine_; }

private:
    Engine engine_;
};

// The park of the performance notes, box by box from the layout file: one line per box, kind,
// centre x z, size x z, height. Buildings and money piles are solid and navigation obstacles, the
// ground is walkable, triggers are pads. The avatar drives its circle of radius 20 at 8 units/s.
class LayoutPark {
public:
    explicit LayoutPark(const std::string& layoutFile) : engine_(SeededConfig()) {
        std::ifstream in(layoutFile);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string kind;
            float x, z, sx, sz, h;
            if (!(fields >> kind >> x >> z >> sx >> sz >> h) || kind[0] == '#') continue;
            const bool trigger = kind == "trigger";
            // The ground's top is at 0; everything else stands on it.
            const float y = kind == "ground" ? -h / 2 : h / 2;
            Object* box = Box(kind.c_str(), {x, y, z}, {sx, h, sz}, trigger);
            if (kind == "ground") {
                box->AddComponent<NavGround>();
            } else if (kind == "building" || kind == "money") {
                box->AddComponent<NavObstacle>();
                if (kind == "money") box->SetLayer(kPadLayer);
            } else {
                box->SetLayer(kPadLayer);
            }
            ++boxes_;
        }
        NavMesh::Get().Build();
        Physics::Get().SetLayersCollide(kPadLayer, kPeopleLayer, false);
        AddPeople(100);
        Object* avatar = Object::Create("avatar");
        avatar->SetPosition({20, 1.0f, 0});
        avatar->AddComponent<CharacterController>()->SetDimensions(0.4f, 2.0f);
        avatar->AddComponent<Circler>();
        counter_ = avatar->AddComponent<TriggerCounter>();
    }

    Engine& Get() { return engine_; }
    int Boxes() const { return boxes_; }
    const TriggerCounter* Counter() const { return counter_; }

private:
    Engine engine_;
    TriggerCounter* counter_ = nullptr;
    int boxes_ = 0;
};

// 100 agents walking among 300 static colliders (50 buildings, 250 pads) and 20 moving triggers:
// one fixed step plus one frame per iteration.
void BM_AgentsStepAndFrame(benchmark::State& state) {
    ParkShape shape;
    shape.buildings = 50;
    shape.buildingSize = 4.0f;
    shape.pads = 200;
    shape.piles = 50;
    shape.movers = 20;
    Park park(shape);
    for (int i = 0; i < 100; ++i) park.Get().Frame(0.02);
    for (auto _ : state) park.Get().Frame(0.02);
    state.counters["bodies"] = Physics::Get().BodyCount();
}
BENCHMARK(BM_AgentsStepAndFrame)->Unit(benchmark::kMicrosecond);

// The navigation mesh of a 100 x 100 park with 50 obstacles.
void BM_NavMeshBuild(benchmark::State& state) {
    ParkShape shape;
    shape.buildings = 50;
    shape.buildingSize = 4.0f;
    shape.pads = shape.piles = shape.people = 0;
    Park park(shape);
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Get().Build());
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// One park frame at 1/60 s. Not inlined so that instruction counts can be taken for it alone:
//   valgrind --tool=callgrind --toggle-collect='*ParkFrame*' build/park_bench --benchmark_filter=ParkWorkload
[[gnu::noinline]] void ParkFrame(Engine& engine) { engine.Frame(1.0 / 60.0); }

// The park workload: 300 warm-up frames, then 6,000 timed ones; the median frame in microseconds.
void BM_ParkWorkload(benchmark::State& state) {
    LayoutPark park(PARKLINE_BENCH_DIR "/park_workload_layout.txt");
    if (park.Boxes() == 0) {
        state.SkipWithError("the layout file is missing");
        return;
    }
    for (int i = 0; i < 300; ++i) park.Get().Frame(1.0 / 60.0);
    // Counted over the timed frames, as the comparison runs count them.
    const long enters = park.Counter()->enters, exits = park.Counter()->exits;
    std::vector<double> micros;
    micros.reserve(6000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ParkFrame(park.Get());
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["trigger_enters"] = static_cast<double>(park.Counter()->enters - enters);
    state.counters["trigger_exits"] = static_cast<double>(park.Counter()->exits - exits);
}
BENCHMARK(BM_ParkWorkload)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
