/*
 * Walks a character capsule over ground, through a trigger pad and against a wall, and checks both
 * where it ends up and which hooks were called. The Walker moves the avatar on each Update, and
 * journals on the avatar and the boxes write into one shared list of lines. Tests change the
 * walker's speed, let time pass and then count matching lines.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ContactJournal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class Walker : public Component {
public:
    glm::vec3 speed{4.0f, 0.0f, 0.0f};
    // The speed is in units per second. The move is also made at zero speed, and the avatar still
    // falls to the ground then.
    void Update() override { GetComponent<CharacterController>()->SimpleMove(speed); }
};

class CharacterControllerTest : public testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Object* ground = Make("ground");
        ground->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        avatar = Make("avatar");
        avatar->SetTag("Player");
        // The feet start at 0.2, so the avatar first drops a little before it stands.
        avatar->SetPosition({-6, 1.2f, 0});
        avatar->AddComponent<CharacterController>();  // radius 0.5, height 2: feet at y - 1
        walker = avatar->AddComponent<Walker>();
        avatar->AddComponent<testing::ContactJournal>()->lines = &lines;
    }
    // Each box has a journal of its own, so a touch with the avatar is noted from both sides.
    Object* Box(const char* name, glm::vec3 at, glm::vec3 size, bool trigger) {
        Object* o = Make(name);
        o->SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        o->AddComponent<testing::ContactJournal>()->lines = &lines;
        return o;
    }
    // Matches part of a line of the form "step object hook other", so "pad enter avatar" and
    // "avatar enter pad" are counted apart.
    int Count(const std::string& part) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](auto& l) { return l.find(part) != std::string::npos; }));
    }
    Object* avatar = nullptr;
    Walker* walker = nullptr;
    std::vector<std::string> lines;
};

TEST_F(CharacterControllerTest, FallsOntoGroundAndWalksOnIt) {
    walker->speed = {};
    RunFor(1.0);
    EXPECT_TRUE(avatar->GetComponent<CharacterController>()->IsGrounded());
    // Half the height is 1, and the gap adds 0.05.
    EXPECT_NEAR(avatar->Position().y, 1.05f, 0.01f);  // hovering by its floor gap
    walker->speed = {4, 0, 0};
    RunFor(1.0);
    EXPECT_NEAR(avatar->Position().x, -2.0f, 0.1f);
    EXPECT_NEAR(avatar->Position().y, 1.05f, 0.01f);
    EXPECT_NEAR(avatar->GetComponent<CharacterController>()->Velocity().x, 4.0f, 0.01f);
}

TEST_F(CharacterControllerTest, WalkingOverAPadEntersThenExits) {
    Box("pad", {0, 0.1f, 0}, {2, 0.2f, 2}, true);
    RunFor(1.0);  // x about -2: the capsule's edge short of the pad's at -1
    EXPECT_EQ(Count("pad enter avatar"), 0);
    RunFor(0.5);  // x about 0
    EXPECT_EQ(Count("pad enter avatar"), 1);
    EXPECT_EQ(Count("avatar enter pad"), 1);
    EXPECT_EQ(Count("pad exit"), 0);
    RunFor(1.0);  // x about 4: off the pad
    EXPECT_EQ(Count("pad exit avatar"), 1);
    EXPECT_EQ(Count("pad enter avatar"), 1);
    // The capsule overlaps the pad from x = -1.5 to 1.5, about 0.75 s at speed 4. That is many
    // fixed steps, and 10 is a loose lower bound.
    EXPECT_GT(Count("pad stay avatar"), 10);
}

TEST_F(CharacterControllerTest, WallStopsTheWalkerButItSlidesAlongIt) {
    Box("wall", {0, 1, 0}, {1, 2, 10}, false);
    walker->speed = {4, 0, 1};
    RunFor(3.0);
    EXPECT_LT(avatar->Position().x, -0.99f);  // the capsule's radius from the wall's face at -0.5
    EXPECT_GT(avatar->Position().x, -1.05f);
    // 3 s at a sideways speed of 1 gives about 3, still beside the wall, which ends at z = 5.
    EXPECT_GT(avatar->Position().z, 2.5f);   // it kept moving along the wall
}

TEST_F(CharacterControllerTest, TeleportIsReportedAtTheNextStep) {
    Box("pad", {20, 0.1f, 0}, {2, 0.2f, 2}, true);
    walker->speed = {};
    RunFor(0.5);
    avatar->SetPosition({20, 1, 0});
    // Setting the position calls no hook by itself; entering and leaving are found in the next
    // fixed step.
    EXPECT_EQ(Count("pad enter"), 0);
    Step(1, 0.02);
    EXPECT_EQ(Count("pad enter avatar"), 1);
    avatar->SetPosition({0, 1, 0});
    Step(1, 0.02);
    EXPECT_EQ(Count("pad exit avatar"), 1);
}

}  // namespace
}  // namespace engine
