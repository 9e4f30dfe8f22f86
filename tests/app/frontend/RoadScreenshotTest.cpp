#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/render/Camera.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

using RoadScreenshot = testing::RoadFixture;

// Road 1 seen from the bus camera: the bus on the asphalt, the first stop's people waiting ahead.
TEST_F(RoadScreenshot, TheBusCameraShowsTheBusOnTheAsphaltAndTheStopsPeople) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    BuildStarted(1);
    Step();
    Bus& bus = *manager->CreateNewBusNow(22, false)->GetComponent<Bus>();
    Step();
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Where the probes fall on screen, from the camera as the frontend will draw it.
    engine::Object* stop = manager->currentLine()->FindPath("CheckPoints/Stop1");
    const glm::vec3 busBack = bus.GetObject().FindPath("Bus/Body/Skirt")->TransformPoint({0.0f, 0.0f, -0.5f});
    const glm::vec3 road = bus.GetObject().TransformPoint({0.0f, 0.05f, -6.5f});
    const glm::vec3 person = stop->Child(0)->Position() + glm::vec3(-1.0f, 1.1f, 0.0f);
    // The window shuts the engine down when it is done, so the probes are projected now; the bus
    // stands still, and so does its camera.
    const glm::vec3 probes[] = {camera->WorldToScreenPoint(busBack), camera->WorldToScreenPoint(road),
                                camera->WorldToScreenPoint(person)};

    engine::FrontendOptions options;  // 540 x 960
    options.screenshotPath = (dataDir() / "road.png").string();
    options.frames = 3;
    ASSERT_EQ(engine::Frontend(options).Run(engine()), 0);

    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(options.screenshotPath.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr);
    auto at = [&](const glm::vec3& s) {
        const int x = std::clamp(static_cast<int>(s.x), 0, w - 1), y = std::clamp(h - 1 - static_cast<int>(s.y), 0, h - 1);
        const stbi_uc* p = data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    const auto yellow = at(probes[0]), asphalt = at(probes[1]), waiting = at(probes[2]);
    stbi_image_free(data);
    EXPECT_GT(yellow[0], 120) << "the back of the bus's yellow skirt";
    EXPECT_GT(yellow[1], 80);
    EXPECT_LT(yellow[2], yellow[1] / 2);
    EXPECT_LT(std::max({asphalt[0], asphalt[1], asphalt[2]}) - std::min({asphalt[0], asphalt[1], asphalt[2]}), 20)
        << "the asphalt is grey";
    EXPECT_LT(asphalt[0], 100) << "and dark";
    const bool grass = waiting[1] > waiting[0] + 20 && waiting[1] > waiting[2] + 20;
    EXPECT_FALSE(grass) << "a waiting person stands where the probe looks, not bare grass";
}

}  // namespace
}  // namespace game
