#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/render/Camera.h"
#include "game/road/Bus.h"
#include "game/road/BusManager.h"
#include "game/road/Camera_Bus.h"
#include "game/road/TrapBase.h"
#include "tests/game/road/RoadFixture.h"

namespace game {
namespace {

// Road 1's players crossing ahead of the bus, seen from high behind it through the real window.
class RoadHazardsScreenshot : public testing::RoadFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        RoadFixture::SetUp();
    }
};

TEST_F(RoadHazardsScreenshot, ThePlayersCrossInFrontOfTheBus) {
    BuildStarted(1);
    // Until the game starts, the park's VIP stage camera has no texture and would draw over the screen.
    for (auto* camera : world().FindAll<engine::Camera>())
        if (!camera->GetObject().CompareTag("MainCamera")) camera->SetEnabled(false);
    manager->CreateNewBusNow(86, false);
    Step();
    for (auto* hazard : manager->currentLine()->GetComponentsInChildren<TrapBase>()) hazard->isStartUp = true;
    RunFor(3.0);
    // The bus camera would see the bus's back; look down on the crossing instead.
    manager->CameraBus()->SetEnabled(false);
    engine::Object* crossing = manager->currentLine()->FindPath("Hazards/Hz098_BK");
    ASSERT_NE(crossing, nullptr);
    engine::Object& eye = manager->CameraBus()->GetObject();
    eye.SetPosition(crossing->Position() + glm::vec3(0, 22, -62));
    eye.LookAt(crossing->Position() - glm::vec3(0, 0, 12));
    const std::string path = (dataDir() / "road.png").string();
    engine::FrontendOptions options;
    options.width = 270;
    options.height = 480;
    options.screenshotPath = path;
    options.frames = 2;
    ASSERT_EQ(engine::Frontend(options).Run(engine()), 0);
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr);
    // The players wear orange (.95 .55 .15): count pixels of it across the frame.
    int orange = 0;
    for (int i = 0; i < w * h; ++i) {
        const stbi_uc* p = data + i * 3;
        if (p[0] > 180 && p[1] > 70 && p[1] < 150 && p[2] < 80) ++orange;
    }
    stbi_image_free(data);
    EXPECT_GT(orange, 8) << "the crossing players are in view";
}

}  // namespace
}  // namespace game
