/*
 * Checks the rotation and pose maths against hand-worked values. The free functions are tried
 * first on bare quaternions, then objects made by the fixture apply the same rotations through a
 * parent, through LookAt and Rotate, and in steps towards a target. Vector results go through
 * Near, while quaternions are compared by component, dot product or angle.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// Absolute tolerance on each component, with no wrapping of angles: 0 and 360 degrees count as
// different here.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class TransformTest : public testing::EngineFixture {};

TEST_F(TransformTest, NinetyDegreesAboutYTurnsForwardIntoRight) {
    const glm::quat q = EulerToQuat({0, 90, 0});
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), {1, 0, 0}));
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(q.y, std::sqrt(0.5f), 1e-5f);  // positive: the sign some game rules read
}

TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
    const glm::quat q = EulerToQuat({30, 60, 45});
    // The rightmost factor acts on a vector first, so this product turns about Z, then X, then Y.
    const glm::quat byAxes = AngleAxis(60, {0, 1, 0}) * AngleAxis(30, {1, 0, 0}) * AngleAxis(45, {0, 0, 1});
    // q and -q are the same rotation, so a dot product of -1 is as good as 1.
    EXPECT_NEAR(std::abs(glm::dot(q, byAxes)), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(QuatToEuler(q), {30, 60, 45}));
    EXPECT_TRUE(Near(QuatToEuler(EulerToQuat({-10, -20, 0})), {350, 340, 0}));  // read back in 0..360
}

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
    Object* parent = Make("p");
    Object* child = Make("c", parent);
    child->SetLocalPosition({0, 0, 1});
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    // The parent's turn takes the local offset (0, 0, 1) to (1, 0, 0); adding (1, 2, 3) gives (2,
    // 2, 3).
    EXPECT_TRUE(Near(child->Position(), {2, 2, 3}));
    EXPECT_TRUE(Near(child->Forward(), {1, 0, 0}));
    child->SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child->Position(), {0, 0, 0}));
    EXPECT_TRUE(Near(parent->InverseTransformPoint(child->Position()), child->LocalPosition()));
}

TEST_F(TransformTest, LookAtAndRotateAboutOwnAxes) {
    Object* o = Make("o");
    o->SetPosition({1, 0, 1});
    o->LookAt({1, 0, -5});
    EXPECT_TRUE(Near(o->Forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(o->Up(), {0, 1, 0}));
    o->Rotate({0, 90, 0});
    EXPECT_TRUE(Near(o->Forward(), {-1, 0, 0}));
    o->Translate({0, 0, 2});  // along its own forward
    EXPECT_TRUE(Near(o->Position(), {-1, 0, 1}));
}

TEST_F(TransformTest, MoveTowardsAndRotateTowardsStopAtTheTarget) {
    EXPECT_TRUE(Near(MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    EXPECT_TRUE(Near(MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0}));
    const glm::quat to = EulerToQuat({0, 90, 0});
    EXPECT_NEAR(AngleBetween(RotateTowards(glm::quat(1, 0, 0, 0), to, 30), glm::quat(1, 0, 0, 0)), 30.0f, 1e-3f);
    EXPECT_NEAR(AngleBetween(RotateTowards(glm::quat(1, 0, 0, 0), to, 120), to), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace engine
