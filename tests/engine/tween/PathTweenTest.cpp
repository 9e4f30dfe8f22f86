#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

TEST(CatmullRomPath, PassesThroughEveryPointAtConstantSpeed) {
    // Two equal legs: the middle point is reached at half the length.
    CatmullRomPath path({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 10);
    EXPECT_EQ(path.At(0.0f), glm::vec3(0, 0, 0));
    EXPECT_NEAR(glm::distance(path.At(0.5f), glm::vec3(1, 2, 0)), 0.0f, 0.02f);
    EXPECT_EQ(path.At(1.0f), glm::vec3(2, 0, 0));
    // The top of the arc is the middle point: nothing on the way rises above it by much.
    for (float u = 0; u <= 1.0f; u += 0.05f) EXPECT_LT(path.At(u).y, 2.1f);
}

class PathTweenTest : public testing::EngineFixture {};

TEST_F(PathTweenTest, LocalPathStartsWhereTheObjectIsAndEndsOnTheLastPoint) {
    Object* hub = Make("hub");
    hub->SetPosition({10, 0, 0});
    Object* bill = Make("bill", hub);
    bill->SetLocalPosition({0, 0, 0});
    bool arrived = false;
    // The caller's first point is where the bill stands: it is not doubled.
    Tween::LocalPath(*bill, {{0, 0, 0}, {1, 2, 1}, {2, 0, 2}}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        arrived = true;
    });
    Step(1, 0.25);
    EXPECT_NEAR(glm::distance(bill->LocalPosition(), glm::vec3(1, 2, 1)), 0.0f, 0.05f);
    Step(1, 0.25);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(bill->LocalPosition(), glm::vec3(2, 0, 2));
}

TEST_F(PathTweenTest, WorldPathFromElsewhereAddsTheStart) {
    Object* parent = Make("parent");
    parent->SetLocalScale(glm::vec3(2.0f));
    Object* bill = Make("bill", parent);
    bill->SetPosition({0, 0, 0});
    Tween::Path(*bill, {{4, 0, 0}}, 0.2f).SetEase(Ease::Linear);
    Step(1, 0.1);
    EXPECT_NEAR(bill->Position().x, 2.0f, 1e-3f);
    Step(1, 0.1);
    EXPECT_NEAR(bill->Position().x, 4.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
