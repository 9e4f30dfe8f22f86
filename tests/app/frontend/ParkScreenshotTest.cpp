#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tests/game/park/WholeParkFixture.h"

namespace game {
namespace {

using ParkScreenshot = testing::WholePark;

// The park from the main camera's place at the start: the gate, the forecourt with its waiting crowd,
// the first rides, and delivered passengers queueing at the booths of the entry gate (facility 0).
TEST_F(ParkScreenshot, ShowsTheFacilitiesTheGroundAndQueueingTourists) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Object* eye = Make("Main Camera");
    eye->SetTag("MainCamera");
    eye->SetPosition({-8, 26, -55});
    eye->SetEulerAngles({45, 0, 0});
    auto* camera = eye->AddComponent<engine::Camera>();
    Make("Sun")->AddComponent<engine::Light>()->GetObject().SetEulerAngles({50, -30, 0});
    StartPark();
    OpenEverySlot();
    for (int i = 0; i < 30; ++i) {
        Deliver();
        RunFor(0.25);
    }
    RunFor(8.0);
    SlotPath* booth = facilities[0]->slotQuenes[0]->slot->slotPath.Get();
    Tourist* head = booth->queue[0].Get();
    ASSERT_NE(head, nullptr) << "a tourist waits at the first booth";

    // Where the probes fall, read before the window's run ends the engine and its scene.
    auto screen = [&](glm::vec3 world) { return camera->WorldToScreenPoint(world); };
    const glm::vec3 ground = screen({-16, 0, -26});                                        // forecourt paving
    const glm::vec3 kiosk = screen({0, 3.3f, -16.4f});                                     // the middle booth's roof
    const glm::vec3 tourist = screen(head->GetObject().Position() + glm::vec3(0, 1.0f, 0));  // the booth's head

    engine::FrontendOptions options;  // 540 x 960
    options.screenshotPath = (dataDir() / "park.png").string();
    options.frames = 2;
    ASSERT_EQ(engine::Frontend(options).Run(engine()), 0);

    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(options.screenshotPath.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr);
    auto pixel = [&](glm::vec3 p) {
        const int x = static_cast<int>(p.x), y = h - 1 - static_cast<int>(p.y);
        EXPECT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << "on screen: " << p.x << ", " << p.y;
        const stbi_uc* c = data + (static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 3;
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    const auto paving = pixel(ground), roof = pixel(kiosk), person = pixel(tourist);
    stbi_image_free(data);
    EXPECT_GT(paving[0], 120);
    EXPECT_NEAR(paving[0], paving[1], 40) << "grey-beige paving";
    EXPECT_GT(roof[0], 150) << "the gate's red booth roof";
    EXPECT_LT(roof[1], 110);
    EXPECT_LT(roof[2], 110);
    EXPECT_GT(person[0], 120) << "a magenta tourist";
    EXPECT_LT(person[1], 80);
    EXPECT_GT(person[2], 100);
}

}  // namespace
}  // namespace game
