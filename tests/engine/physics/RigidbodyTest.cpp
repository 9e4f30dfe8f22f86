/*
 * Checks rigid bodies against values worked out by hand: forces, gravity, kinematic bodies,
 * resting contact, teleports and joints. Tests put balls into the world and advance it in steps of
 * 0.02 s, mostly through Seconds, so that the outcome follows from a known number of steps.
 */
#include <gtest/gtest.h>

#include "ContactJournal.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class RigidbodyTest : public testing::EngineFixture {
protected:
    Rigidbody* Ball(glm::vec3 at) {
        Object* o = Make("ball");
        o->SetPosition(at);
        o->AddComponent<SphereCollider>()->SetRadius(0.25f);
        return o->AddComponent<Rigidbody>();
    }
    // Adding 0.5 rounds to the nearest whole step: 0.5 s gives 25.5, cut to 25. Without it, a
    // quotient just below a whole number would lose a step.
    void Seconds(double s) { Step(static_cast<int>(s / 0.02 + 0.5), 0.02); }
};

TEST_F(RigidbodyTest, ImpulseThrowsBodyUpThenGravityBringsItDown) {
    Rigidbody* ball = Ball({0, 0, 0});
    ball->SetMass(2.0f);
    ball->AddForce({0.0f, 10.0f, 4.0f}, ForceMode::Impulse);  // 5 up, 2 forward per second
    // An impulse changes the velocity at once, before any step: 10 / 2 = 5.
    EXPECT_FLOAT_EQ(ball->Velocity().y, 5.0f);
    Seconds(0.5);
    const glm::vec3 high = ball->GetObject().Position();
    // This is v*t - g*t*t/2 = 2.5 - 1.23, about 1.27. The tolerance covers the difference between
    // this formula and motion in steps.
    EXPECT_NEAR(high.y, 5.0f * 0.5f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(high.z, 1.0f, 0.05f);
    Seconds(1.0);
    EXPECT_LT(ball->GetObject().Position().y, 0.0f);
    EXPECT_LT(ball->Velocity().y, -9.0f);
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsTheirNamesSay) {
    struct Case { ForceMode mode; float expected; };
    // Mass 2, push 4 along x, one step of 0.02 s.
    for (Case c : {Case{ForceMode::Impulse, 2.0f}, Case{ForceMode::VelocityChange, 4.0f},
                   Case{ForceMode::Force, 0.04f}, Case{ForceMode::Acceleration, 0.08f}}) {
        Rigidbody* ball = Ball({0, 0, 0});
        ball->SetUseGravity(false);
        ball->SetMass(2.0f);
        ball->AddForce({4.0f, 0.0f, 0.0f}, c.mode);
        Step(1, 0.02);
        EXPECT_NEAR(ball->Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // The next ball starts at the same point, so this one has to be gone first or the two
        // would push each other.
        Object::Destroy(&ball->GetObject());
        Step(1, 0.02);
    }
}

TEST_F(RigidbodyTest, GravityOffKeepsHeightAndKinematicBodyIgnoresForces) {
    Rigidbody* floating = Ball({0, 0, 0});
    floating->SetUseGravity(false);
    Rigidbody* held = Ball({5, 0, 0});
    held->SetIsKinematic(true);
    // The impulse must be dropped, not saved up: once released below, the body has to fall, about
    // 1.2 in half a second, rather than fly upwards.
    held->AddForce({0, 100, 0}, ForceMode::Impulse);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(floating->GetObject().Position().y, 0.0f);
    EXPECT_EQ(held->GetObject().Position(), glm::vec3(5, 0, 0));
    // Released, the held body falls.
    held->SetIsKinematic(false);
    Seconds(0.5);
    EXPECT_LT(held->GetObject().Position().y, -1.0f);
}

TEST_F(RigidbodyTest, FallingBodyCollidesWithStaticGroundOnceAndRestsOnIt) {
    std::vector<std::string> lines;
    Object* ground = Make("ground");
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
    Rigidbody* ball = Ball({0, 2, 0});
    auto* journal = ball->GetObject().AddComponent<testing::ContactJournal>();
    journal->lines = &lines;
    Seconds(3.0);
    // Only the ball has a journal, and it notes a collision when it begins, so resting on the
    // ground adds no more lines.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ball collision ground"), std::string::npos);
    ASSERT_EQ(journal->firstContacts.size(), 1u);
    EXPECT_NEAR(journal->firstContacts[0].point.y, 0.0f, 0.05f);
    EXPECT_GT(journal->firstContacts[0].normal.y, 0.9f);  // towards the ball
    // The ball's centre rests one radius above the ground's top at 0.
    EXPECT_NEAR(ball->GetObject().Position().y, 0.25f, 0.05f);
}

TEST_F(RigidbodyTest, TeleportingADynamicBodyMovesIt) {
    Rigidbody* ball = Ball({0, 0, 0});
    ball->SetUseGravity(false);
    ball->SetVelocity({1, 0, 0});
    Step(1, 0.02);
    ball->GetObject().SetPosition({10, 0, 0});
    Step(1, 0.02);
    // The velocity survives the teleport: 10 + 1 * 0.02 = 10.02.
    EXPECT_NEAR(ball->GetObject().Position().x, 10.02f, 1e-4f);
}

TEST_F(RigidbodyTest, JointKeepsLimbAtItsAnchor) {
    Rigidbody* torso = Ball({0, 0, 0});
    torso->SetUseGravity(false);
    // So heavy and without gravity, the torso hardly moves and serves as a nearly fixed point for
    // the limb.
    torso->SetMass(1000.0f);
    Rigidbody* limb = Ball({0, -1, 0});
    auto* joint = limb->GetObject().AddComponent<CharacterJoint>();
    joint->connectedBody = torso;
    // Given relative to the limb, which is at y = -1, so the joint comes to y = 0.
    joint->anchor = {0, 1, 0};  // the joint sits at the torso
    limb->SetVelocity({0, 0, 3});
    Seconds(2.0);
    const float reach = glm::length(limb->GetObject().Position() - torso->GetObject().Position());
    EXPECT_NEAR(reach, 1.0f, 0.05f);
    // Without the joint it falls away.
    joint->SetEnabled(false);
    Seconds(1.0);
    EXPECT_GT(glm::length(limb->GetObject().Position() - torso->GetObject().Position()), 3.0f);
}

TEST_F(RigidbodyTest, DestroyingAJointedBodyLeavesTheOtherFree) {
    Rigidbody* torso = Ball({0, 0, 0});
    torso->SetUseGravity(false);
    torso->SetMass(1000.0f);
    Rigidbody* limb = Ball({0, -1, 0});
    limb->GetObject().AddComponent<CharacterJoint>()->connectedBody = torso;
    Seconds(0.2);
    // The joint still refers to this body when it is destroyed. The limb must then fall freely,
    // about 4.9 in one second from near -1.
    Object::Destroy(&torso->GetObject());
    Seconds(1.0);
    EXPECT_LT(limb->GetObject().Position().y, -4.0f);
}

}  // namespace
}  // namespace engine
