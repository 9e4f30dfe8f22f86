// The park's own frame: the shipped park with every slot open and served, and a hundred visitors
// queueing, riding and leaving, topped up as they go, the way a full park plays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/Profile.h"
#include "game/park/Facility.h"
#include "game/park/MoneyHub.h"
#include "game/park/Park.h"
#include "game/park/Player.h"
#include "game/park/SlotPath.h"
#include "game/park/SlotQuene.h"
#include "game/park/SlotTrigger.h"
#include "game/park/Tourist.h"

namespace {

using namespace engine;

// Brings a park to its busy state and keeps it there while the benchmarks below time single
// frames. The constructor loads the park, starts the game, opens and serves the slots, fills up
// with visitors and runs 7,200 frames, two simulated minutes, before any timing begins. After that
// Frame is the one entry point: it advances the engine and regularly replaces visitors who have
// left. The first benchmark times this alone, and the second adds a walking avatar and a stream of
// bills through components attached to the same world.
class CrowdPark {
public:
    // The engine is the first member, so it is running before the body creates objects. MakeConfig
    // is static because it is called before the park is fully constructed.
    CrowdPark() : engine_(MakeConfig()) {
        Object* root = Resources::Load<Template>("Prefabs/Park/Park")->Instantiate();
        park_ = root->GetComponent<game::Park>();
        // TopUp fills by this count, so it starts from zero.
        game::Profile::Instance()->SetPeopleCount(0);
        game::EventManager::Instance()->PostNotification(game::GameEvent::OnGameStart, nullptr);
        // One bare object tagged as the player is set as the person at every slot, so all of them
        // are served at once without an avatar walking between them.
        Object* server = Object::Create("server");
        server->SetTag("Player");
        for (auto* facility : root->GetComponentsInChildren<game::Facility>(true))
            for (auto& slot : facility->slotQuenes) {
                slot->SetUnlock(true);
                game::SlotPath* path = slot->slot->slotPath.Get();
                path->checkPerson = server;
                path->StartPass();
            }
        TopUp();
        // Long enough for the first hundred to pass the gate and spread over the rides.
        for (int i = 0; i < 120 * 60; ++i) Frame();
    }
    // A delivered passenger for each visitor who left.
    void TopUp() {
        // The loop ends only when the profile's count reaches the maximum, so handing a tourist to
        // GetPeople has to raise that count.
        while (game::Profile::Instance()->PeopleCount() < game::GameConstants::maxParkPeople) {
            Object* person = Object::Create("person", park_->spawnNode.Get());
            person->SetPosition(park_->downNode->Position());
            Object* body = Object::Create("Body", person);
            body->SetLocalPosition({0, 0.9f, 0});
            body->AddComponent<MeshRenderer>()->shape = PrimitiveShape::Capsule;
            person->AddComponent<NavMeshAgent>()->SetEnabled(false);
            auto* tourist = person->AddComponent<game::Tourist>();
            park_->GetPeople(tourist);
        }
    }
    void Frame() {
        engine_.Frame(1.0 / 60.0);
        // Runs once per simulated second. The refill lands inside a timed frame, but only in about
        // 100 of 6,000, too few to shift the median much.
        if (Time::FrameCount() % 60 == 0) TopUp();
    }
    Engine& Get() { return engine_; }
    static EngineConfig MakeConfig() {
        EngineConfig config;
        config.seed = 11;
        return config;
    }

private:
    Engine engine_;
    game::Park* park_ = nullptr;
};

// One park frame at 1/60 s. Not inlined so that instruction counts can be taken for it alone:
//   valgrind --tool=callgrind --toggle-collect='*CrowdFrame*' build/park_crowd_bench
[[gnu::noinline]] void CrowdFrame(CrowdPark& park) { park.Frame(); }

void BM_ParkCrowd(benchmark::State& state) {
    CrowdPark park;
    std::vector<double> micros;
    // Matches the fixed iteration count, so the vector does not reallocate during the run.
    micros.reserve(6000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CrowdFrame(park);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    // Places the median without a full sort. With 6,000 samples it is index 3,000, the upper of
    // the two middle values.
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["visitors"] = game::Profile::Instance()->PeopleCount();
    int riding = 0, queued = 0;
    // A snapshot after the last frame. Tourists in other states fall in neither count, so the two
    // need not add up to the visitors.
    for (auto* t : park.Get().GetWorld().FindAll<game::Tourist>()) {
        riding += t->State() == game::TouristState::None ? 1 : 0;
        queued += t->State() == game::TouristState::Quene ? 1 : 0;
    }
    state.counters["riding"] = riding;
    // The builder's count as it stands, with no starting value subtracted for the warm-up.
    state.counters["navBuilds"] = static_cast<double>(engine::NavMesh::Get().BuildCount());
    state.counters["queued"] = queued;
}
BENCHMARK(BM_ParkCrowd)->Iterations(6000)->Unit(benchmark::kMicrosecond);

// The avatar walking from pile to pile of the full park, collecting, while ticket money keeps about
// 300 bills in flight (the crowd's own tickets and a steady rain of large sales on top).
class PileWalker : public Component {
public:
    // Must be filled before the first Update, which indexes it and takes a remainder by its size.
    std::vector<glm::vec3> stops;
    std::size_t next = 0;
    // Seconds since the last stop, not distance.
    float walked = 0.0f;
    void Update() override {
        glm::vec3 to = stops[next] - GetObject().Position();
        to.y = 0.0f;
        walked += Time::DeltaTime();
        // On arrival, or held up by a ride's wall, on to the next stop.
        if (glm::length(to) < 0.5f || walked > 4.0f) {
            next = (next + 1) % stops.size();
            walked = 0.0f;
            return;
        }
        // Arrival has already returned, so the vector is at least 0.5 long and can be normalised.
        GetObject().GetComponent<CharacterController>()->SimpleMove(glm::normalize(to) * game::Player::moveSpeed);
    }
};

// Keeps a steady number of bills in the air by launching as many per second as land: 300 in flight
// over 0.5 seconds is 600 a second, or 10 per frame at 1/60 s.
class TicketRain : public Component {
public:
    static constexpr int kInFlight = 300;
    static constexpr float kFlight = 0.5f;
    std::vector<game::MoneyHub*> piles;
    std::size_t turn = 0;
    float owed = 0.0f;
    void Update() override {
        owed += static_cast<float>(kInFlight) / kFlight * Time::DeltaTime();
        const int count = static_cast<int>(owed);
        // A sum that rounds to just under 10 truncates to 9 and still launches, with the fraction
        // carried over. Smaller debts wait for a later frame.
        if (count < 9) return;
        owed -= static_cast<float>(count);
        // Takes the piles in turn, so the list must not be empty.
        game::MoneyHub* pile = piles[turn++ % piles.size()];
        pile->FlyToHub(pile->GetObject().Position() + glm::vec3(0, 2, -4), count, false, {});
    }
};

[[gnu::noinline]] void CollectingFrame(CrowdPark& park) { park.Frame(); }

void BM_ParkCrowdFrameCollecting(benchmark::State& state) {
    CrowdPark park;
    game::Player* avatar = game::Player::Current();
    auto* walker = avatar->GetObject().AddComponent<PileWalker>();
    auto* rain = Object::Create("rain")->AddComponent<TicketRain>();
    // Each pile gives two stops 2.55 apart in z, so the avatar crosses it before heading for the
    // next.
    for (auto* pile : park.Get().GetWorld().FindAll<game::MoneyHub>()) {
        rain->piles.push_back(pile);
        const glm::vec3 corner = pile->GetObject().Position();
        walker->stops.push_back(corner + glm::vec3(1.55f, 0, 1.55f));
        walker->stops.push_back(corner + glm::vec3(1.55f, 0, -1.0f));
    }
    // Five simulated seconds, ten flight times, let the stream of bills settle before timing.
    for (int i = 0; i < 300; ++i) park.Frame();
    std::vector<double> micros;
    micros.reserve(6000);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        CollectingFrame(park);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(micros.begin(), micros.begin() + static_cast<long>(micros.size() / 2), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["carried"] = avatar->CarriedBills();
}
BENCHMARK(BM_ParkCrowdFrameCollecting)->Iterations(6000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
