// The money side of the park frame: the avatar walking from pile to pile, collecting, while ticket
// money keeps about 300 bills in flight into the fifteen piles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/park/MoneyHub.h"
#include "game/park/Player.h"

namespace {

using namespace engine;

// Measures the money work without visitors or rides: a flat ground, a grid of piles, an avatar and
// a stream of bills. MoneyPark's constructor creates the walker and the rain first, then hands
// both their targets as it places each pile, and last starts the player. Each frame the rain
// launches bills and the walker moves towards its next stop. The benchmark warms this up and
// reports the median frame.
constexpr int kPiles = 15;
// Sets the launch rate only and is not passed to the pile, so the 300 in flight holds as long as a
// bill's flight really takes this long.
constexpr float kFlight = 0.5f;
constexpr int kInFlight = 300;

// Walks the avatar to each pile in turn, in and out again.
class PileWalker : public Component {
public:
    std::vector<glm::vec3> stops;
    int next = 0;
    void Update() override {
        glm::vec3 to = stops[static_cast<std::size_t>(next)] - GetObject().Position();
        to.y = 0.0f;
        if (glm::length(to) < 0.5f) {
            next = (next + 1) % static_cast<int>(stops.size());
            return;
        }
        // At least 0.5 from the stop here, so there is a direction to normalise.
        GetObject().GetComponent<CharacterController>()->SimpleMove(glm::normalize(to) * game::Player::moveSpeed);
    }
};

// Launches ten bills a frame from alternating points towards the piles in turn.
class TicketRain : public Component {
public:
    // Must hold kPiles entries, since the index wraps at that constant and not at the list's size.
    std::vector<game::MoneyHub*> piles;
    int turn = 0;
    float owed = 0.0f;
    void Update() override {
        owed += static_cast<float>(kInFlight) / kFlight * Time::DeltaTime();
        const int count = static_cast<int>(owed);
        if (count < 9) return;
        owed -= static_cast<float>(count);
        // At 60 frames a second and a launch per frame, each of the 15 piles is served four times
        // a second.
        game::MoneyHub* pile = piles[static_cast<std::size_t>(turn++ % kPiles)];
        pile->FlyToHub(pile->GetObject().Position() + glm::vec3(0, 2, -4), count, false, {});
    }
};

class MoneyPark {
public:
    MoneyPark() : engine_(MakeConfig()) {
        Object* ground = Object::Create("ground");
        // A box 1 high centred at -0.5 puts its top at height 0, where the piles stand.
        ground->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
        auto hubTemplate = Resources::Load<Template>("Prefabs/Park/MoneyHub");
        auto* rain = Object::Create("rain")->AddComponent<TicketRain>();
        auto* avatar = Resources::Load<Template>("Prefabs/Park/Player")->Instantiate();
        auto* walker = avatar->AddComponent<PileWalker>();
        for (int i = 0; i < kPiles; ++i) {
            Object* node = hubTemplate->Instantiate();
            // Five columns by three rows. Pile 7 is column 2, row 1, at (-6, 0, -5).
            const glm::vec3 at{-30.0f + 12.0f * static_cast<float>(i % 5), 0.0f, -20.0f + 15.0f * static_cast<float>(i / 5)};
            node->SetPosition(at);
            auto* hub = node->GetComponent<game::MoneyHub>();
            // Gives the values 0 to 13, and the fifteenth pile takes 0 again.
            hub->SetInit(i % 14);
            rain->piles.push_back(hub);
            walker->stops.push_back(at + glm::vec3(1.55f, 0, 1.55f));
            walker->stops.push_back(at + glm::vec3(1.55f, 0, -3.0f));
        }
        // Calls the player's handler directly, so the start is not broadcast to other listeners.
        game::GameManager::Instance()->Player()->PlayerOnGameStart(game::GameEvent::OnGameStart, nullptr, {});
    }
    Engine& Get() { return engine_; }
    static EngineConfig MakeConfig() {
        EngineConfig config;
        config.seed = 7;
        return config;
    }

private:
    Engine engine_;
};

[[gnu::noinline]] void MoneyFrame(Engine& engine) { engine.Frame(1.0 / 60.0); }

void BM_ParkMoneyFrame(benchmark::State& state) {
    MoneyPark park;
    for (int i = 0; i < 300; ++i) park.Get().Frame(1.0 / 60.0);
    // Growth happens after a sample's clock has stopped, so it stays out of the median.
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        MoneyFrame(park.Get());
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["carried"] = game::GameManager::Instance()->Player()->CarriedBills();
}
BENCHMARK(BM_ParkMoneyFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
