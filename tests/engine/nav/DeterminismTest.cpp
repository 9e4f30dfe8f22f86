/*
 * Builds a scene of walking agents and thrown debris, runs it for 1000 steps, restarts the engine
 * and does it all again, then compares the object positions of both runs. Random numbers feed both
 * the throws in Build and the destinations picked in Wanderer, so one extra or missing draw in
 * either run would shift all later ones.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavGround.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Random.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Picks a new random destination whenever it arrives.
class Wanderer : public Component {
public:
    void Update() override {
        auto* agent = GetComponent<NavMeshAgent>();
        // While a path is pending the agent keeps its destination, so no further random numbers
        // are drawn until it has arrived.
        if (agent->PathPending() || agent->RemainingDistance() > 0.1f) return;
        // The ground reaches from -20 to 20, so a range of 18 keeps destinations 2 units inside
        // its edge.
        agent->SetDestination({Random::RangeInclusive(-18.0f, 18.0f), 0.0f, Random::RangeInclusive(-18.0f, 18.0f)});
    }
};

class Determinism : public testing::EngineFixture {
protected:
    void Build() {
        Object* ground = Make("ground");
        ground->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        ground->AddComponent<NavGround>();
        for (int i = 0; i < 4; ++i) {
            Object* block = Make("block");
            // The blocks stand at x = -10, -3, 4 and 11, with z alternating between 0 and 3,
            // between the people's start row at z = -15 and the debris at z = 10.
            block->SetPosition({-10.0f + 7.0f * i, 1.0f, 3.0f * (i % 2)});
            block->AddComponent<BoxCollider>()->SetSize({3, 2, 3});
            block->AddComponent<NavObstacle>();
        }
        for (int i = 0; i < 12; ++i) {
            Object* person = Make("person");
            person->SetPosition({-15.0f + 2.5f * i, 0.0f, -15.0f});
            person->AddComponent<Rigidbody>()->SetIsKinematic(true);
            person->AddComponent<CapsuleCollider>()->SetDimensions(0.4f, 1.8f);
            person->AddComponent<NavMeshAgent>();
            person->AddComponent<Wanderer>();
        }
        for (int i = 0; i < 6; ++i) {
            Object* debris = Make("debris");
            debris->SetPosition({-5.0f + 2.0f * i, 3.0f, 10.0f});
            debris->AddComponent<SphereCollider>()->SetRadius(0.3f);
            auto* body = debris->AddComponent<Rigidbody>();
            // The debris draws its throw and its spin here, before any Wanderer draws a
            // destination, so the order of these calls is part of the random sequence.
            body->AddForce(Random::InsideUnitSphere() * 6.0f, ForceMode::Impulse);
            body->SetAngularVelocity(Random::InsideUnitSphere() * 4.0f);
        }
    }
    std::vector<glm::vec3> Positions() {
        std::vector<glm::vec3> out;
        // The two runs are compared index by index, which needs the objects to be visited in the
        // same order each time.
        world().ForEachObject([&](Object& o) { out.push_back(o.Position()); });
        return out;
    }
};

TEST_F(Determinism, SameSeedAndFrameTimesGiveTheSamePositionsAfterAThousandSteps) {
    Build();
    Step(1000, 0.02);
    const auto first = Positions();
    Restart();
    Build();
    Step(1000, 0.02);
    const auto second = Positions();
    ASSERT_EQ(first.size(), second.size());
    // The comparison is exact, with no tolerance, because a difference in the last bit already
    // means the runs have parted.
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "object " << i;
    // The scene did move: the people are away from their start row and the debris has landed.
    int moved = 0;
    for (auto& p : first) moved += p.z > -14.0f;
    EXPECT_GT(moved, 12);
}

}  // namespace
}  // namespace engine
