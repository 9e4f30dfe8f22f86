#include <gtest/gtest.h>

#include <cstdlib>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

// Renders a small scene through the real window and screenshot path, then probes the PNG.
class ScreenshotTest : public testing::EngineFixture {
protected:
    static constexpr int kWidth = 270, kHeight = 480;

    void SetUp() override {
        // Without X the offscreen driver draws with Mesa's EGL; a display given by the caller (Xvfb) wins.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EngineFixture::SetUp();
        Object* eye = Make("Main Camera");
        eye->SetTag("MainCamera");
        eye->SetLocalPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = Color::Rgb(20, 40, 60);
        // The sun shines straight ahead, so faces turned to the camera show exactly their colour.
        Make("Sun")->AddComponent<Light>();
    }

    MeshRenderer* Mesh(PrimitiveShape shape, glm::vec3 position, Color color, glm::vec3 scale = glm::vec3(1)) {
        Object* o = Make("mesh");
        o->SetLocalPosition(position);
        o->SetLocalScale(scale);
        auto* r = o->AddComponent<MeshRenderer>();
        r->shape = shape;
        r->OwnMaterial()->color = color;
        return r;
    }

    void Shoot(int frames = 2) {
        path = (dataDir() / "shot.png").string();
        FrontendOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.screenshotPath = path;
        options.frames = frames;
        ASSERT_EQ(Frontend(options).Run(engine()), 0);
        int w = 0, h = 0, channels = 0;
        stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(w, kWidth);
        ASSERT_EQ(h, kHeight);
        pixels.assign(data, data + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(data);
    }

    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }

    // Where a world point will land in the picture (asked before the shot: the run ends the scene).
    glm::ivec2 Where(glm::vec3 world) {
        RenderScene::Current().screenWidth = kWidth;
        RenderScene::Current().screenHeight = kHeight;
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
    }
    Rgb At(glm::ivec2 p) const { return At(p.x, p.y); }

    static void ExpectNear(Rgb got, Rgb want, int tolerance, const char* what) {
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }

    Camera* camera = nullptr;
    std::string path;
    std::vector<std::uint8_t> pixels;
};

TEST_F(ScreenshotTest, PrimitivesShowTheirColoursUnderTheCamera) {
    Mesh(PrimitiveShape::Box, {-2, 2.5f, 0}, Color::Rgb(230, 40, 40), glm::vec3(1.5f));
    Mesh(PrimitiveShape::Sphere, {2, 2.5f, 0}, Color::Rgb(40, 200, 60), glm::vec3(1.5f));
    Mesh(PrimitiveShape::Cylinder, {-2, -2.5f, 0}, Color::Rgb(50, 90, 230));
    Mesh(PrimitiveShape::Capsule, {2, -2.5f, 0}, Color::Rgb(240, 210, 40));
    // A plane stood up behind everything, facing the camera.
    Mesh(PrimitiveShape::Plane, {0, 0, 5}, Color::Rgb(200, 200, 200), glm::vec3(0.3f))
        ->GetObject()
        .SetLocalEulerAngles({-90, 0, 0});
    const auto box = Where({-2, 2.5f, -0.75f}), sphere = Where({2, 2.5f, -0.75f});
    const auto cylinder = Where({-2, -2.5f, -0.5f}), capsule = Where({2, -2.5f, -0.5f}), plane = Where({0, 0, 5});
    Shoot();

    ExpectNear(At(box), {230, 40, 40}, 3, "box front face");
    ExpectNear(At(sphere), {40, 200, 60}, 8, "sphere");
    ExpectNear(At(cylinder), {50, 90, 230}, 8, "cylinder");
    ExpectNear(At(capsule), {240, 210, 40}, 8, "capsule");
    ExpectNear(At(plane), {200, 200, 200}, 3, "plane");
    ExpectNear(At(2, 2), {20, 40, 60}, 2, "background");
}

TEST_F(ScreenshotTest, ShadingDarkensFacesTurnedFromTheSun) {
    // A box turned 45 degrees about Y shows two faces, each at 45 degrees to the sun.
    Mesh(PrimitiveShape::Box, {0, 0, 0}, Color::Rgb(200, 200, 200), glm::vec3(3))
        ->GetObject()
        .SetLocalEulerAngles({0, 45, 0});
    const auto leftFace = Where({-0.5f, 0, -1.5f}), rightFace = Where({0.5f, 0, -1.5f});
    Shoot();
    const Rgb left = At(leftFace), right = At(rightFace);
    EXPECT_LT(left.r, 190);
    EXPECT_GT(left.r, 150);
    EXPECT_NEAR(left.r, right.r, 3);
}

TEST_F(ScreenshotTest, SpriteRingShowsOnlyThePartLeftOfItsArcAndLinesDraw) {
    Object* pad = Make("pad");
    pad->SetLocalScale(glm::vec3(4));
    auto* ring = pad->AddComponent<SpriteRenderer>();
    ring->color = Color::Rgb(255, 255, 255);
    // The first 180 degrees, clockwise from the bottom (the left half), are empty.
    ring->OwnMaterial()->SetFloat("_Arc2", 180.0f);

    Object* wire = Make("wire");
    wire->SetLocalPosition({0, 3, 0});
    auto* line = wire->AddComponent<LineRenderer>();
    line->points = {{-2, 0, 0}, {2, 0, 0}};
    line->width = 0.3f;
    line->color = Color::Rgb(250, 120, 0);
    const auto empty = Where({-1, 0, 0}), filled = Where({1, 0, 0}), wireMiddle = Where({1.5f, 3, 0});
    Shoot();

    ExpectNear(At(empty), {20, 40, 60}, 2, "empty half of the ring");
    ExpectNear(At(filled), {255, 255, 255}, 2, "filled half of the ring");
    ExpectNear(At(wireMiddle), {250, 120, 0}, 2, "line");
}

}  // namespace
}  // namespace engine
