/*
 * Checks the scene's renderer lists, world bounds, camera projection and line points against
 * values worked out by hand. Renderers enter and leave the lists as they and their objects are
 * switched on and off, with no call from the test to the list itself. The expected screen
 * positions hold for the fixture's screen, whose centre is at 270, 480.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

using RenderSceneTest = testing::EngineFixture;

TEST_F(RenderSceneTest, ListsHoldExactlyTheEnabledRenderersOfActiveObjects) {
    auto& meshes = RenderScene::Current().meshes;
    Object* parent = Make("parent");
    auto* a = Make("a", parent)->AddComponent<MeshRenderer>();
    auto* b = Make("b")->AddComponent<MeshRenderer>();
    auto* c = Make("c")->AddComponent<MeshRenderer>();
    EXPECT_EQ(meshes.Items().size(), 3u);

    // Two ways out of the list: a goes because its parent is inactive, b because it is disabled
    // itself.
    parent->SetActive(false);
    b->SetEnabled(false);
    EXPECT_EQ(meshes.Items(), std::vector<MeshRenderer*>{c});

    parent->SetActive(true);
    Object::Destroy(&c->GetObject());
    Step();
    // Renderer a returns with its parent, while b is still disabled, so a stands alone once c is
    // destroyed.
    EXPECT_EQ(meshes.Items(), std::vector<MeshRenderer*>{a});
    b->SetEnabled(true);
    EXPECT_EQ(meshes.Items().size(), 2u);
}

// One row: a shape with its transform, angles in degrees, and the expected centre and half sizes
// of its world bounds.
struct BoundsCase {
    PrimitiveShape shape;
    glm::vec3 position, euler, scale;
    glm::vec3 center, extents;
};

TEST_F(RenderSceneTest, WorldBoundsFollowPositionRotationAndScale) {
    // The cylinder is 2 high and 1 wide, so turning it 90 degrees about Z lays the half height of
    // 1 along X. The box turned 45 degrees reaches 0.5 * cos 45 + 0.5 * sin 45 = 0.7071 along X
    // and Z. The plane is 10 by 10 with no height: its half size of 5 doubles to 10 under the
    // scale, and Y stays 0.
    const BoundsCase cases[] = {
        {PrimitiveShape::Box, {1, 2, 3}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveShape::Box, {0, 0, 0}, {0, 0, 0}, {2, 4, 6}, {0, 0, 0}, {1, 2, 3}},
        {PrimitiveShape::Cylinder, {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {1, 0.5f, 0.5f}},
        {PrimitiveShape::Box, {0, 0, 0}, {0, 45, 0}, {1, 1, 1}, {0, 0, 0}, {0.7071f, 0.5f, 0.7071f}},
        {PrimitiveShape::Plane, {0, -1, 0}, {0, 0, 0}, {2, 1, 2}, {0, -1, 0}, {10, 0, 10}},
    };
    for (const auto& c : cases) {
        Object* o = Make("o");
        o->SetLocalPosition(c.position);
        o->SetLocalEulerAngles(c.euler);
        o->SetLocalScale(c.scale);
        auto* r = o->AddComponent<MeshRenderer>();
        r->shape = c.shape;
        const Bounds b = r->WorldBounds();
        EXPECT_TRUE(glm::all(glm::epsilonEqual(b.center, c.center, 1e-4f))) << static_cast<int>(c.shape);
        EXPECT_TRUE(glm::all(glm::epsilonEqual(b.extents, c.extents, 1e-4f))) << static_cast<int>(c.shape);
    }
}

TEST_F(RenderSceneTest, CameraProjectsForwardToTheScreenCentreAndRightToTheRight) {
    Object* o = Make("cam");
    o->SetTag("MainCamera");
    o->SetLocalPosition({0, 0, -10});
    // The untagged camera is added first, so Main has to go by the tag and not by the order of
    // creation.
    Make("other")->AddComponent<Camera>();
    auto* cam = o->AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), cam);

    const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    // The z of a screen point is the distance ahead of the camera: from z -10 to 0 is 10.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const glm::vec3 right = cam->WorldToScreenPoint({1, 1, 0});
    EXPECT_GT(right.x, centre.x);
    // Screen y grows upwards, so a point above the centre has the larger y.
    EXPECT_GT(right.y, centre.y);

    // Turned +90 degrees about Y it looks along +X, so +X is now straight ahead.
    o->SetLocalPosition({-10, 0, 0});
    o->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).x, 270.0f, 1e-3f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, -1}).x, 270.0f) << "-Z is to the right when facing +X";
}

TEST_F(RenderSceneTest, LinePointsOutOfRangeLogAndFallBack) {
    Object* o = Make("line");
    o->SetLocalPosition({0, 0, 5});
    auto* line = o->AddComponent<LineRenderer>();
    line->points = {{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(line->WorldPoint(1), glm::vec3(1, 0, 5));
    // Two points make 0 and 1 the valid indices. Reading index 2 gives zero and writing index -1
    // is dropped, with one error logged for each, hence the count of 2 below.
    EXPECT_EQ(line->GetPosition(2), glm::vec3(0));
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(CountLogged(LogKind::Error), 2);
}

}  // namespace
}  // namespace engine
