#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/render/Camera.h"
#include "game/park/CameraCanival.h"
#include "tests/game/park/ParkLoopFixture.h"

namespace game {
namespace {

// The window after the scripted opening of the loop: the avatar with its bills in the park, and
// the next level's bus on the road once the avatar has left by the exit pad.
class ParkLoopScreenshot : public testing::ParkLoop {
protected:
    using Rgb = std::array<int, 3>;
    // Renders the current frame into a PNG and reads the pixels at the given screen points.
    std::vector<Rgb> Shoot(const std::string& name, const std::vector<glm::vec3>& points) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::FrontendOptions options;  // 540 x 960
        options.screenshotPath = (dataDir() / name).string();
        options.frames = 2;
        EXPECT_EQ(engine::Frontend(options).Run(engine()), 0);
        int w = 0, h = 0, channels = 0;
        stbi_uc* data = stbi_load(options.screenshotPath.c_str(), &w, &h, &channels, 3);
        std::vector<Rgb> colours;
        if (!data) {
            ADD_FAILURE() << "no screenshot at " << options.screenshotPath;
            return colours;
        }
        for (const glm::vec3& p : points) {
            const int x = std::clamp(static_cast<int>(p.x), 0, w - 1), y = std::clamp(h - 1 - static_cast<int>(p.y), 0, h - 1);
            EXPECT_TRUE(p.z > 0 && p.x >= 0 && p.x < w && p.y >= 0 && p.y < h) << "on screen: " << p.x << ", " << p.y;
            const stbi_uc* c = data + (static_cast<std::size_t>(y) * w + x) * 3;
            colours.push_back({c[0], c[1], c[2]});
        }
        stbi_image_free(data);
        return colours;
    }
    glm::vec3 Screen(glm::vec3 world) { return engine::Camera::Main()->WorldToScreenPoint(world); }
};

TEST_F(ParkLoopScreenshot, TheAvatarStandsInTheParkWithItsBills) {
    ArriveInPark(6);
    PlayTheOpening();
    if (HasFatalFailure()) return;
    // The balloon store's tip, then the camera back on the avatar.
    ASSERT_TRUE(StepUntil([&] { return CameraCanival::Current()->Follow(); }, 6.0));
    RunFor(0.2);
    ASSERT_GT(player->ShownBills(), 2);
    // Into the plaza, clear of the gate's arch and kiosks, which hide the booth from the camera.
    ASSERT_TRUE(WalkTo(At() + glm::vec3(0, 0, 10)));
    RunFor(0.3);
    // Beside the paper band round the middle of each bill.
    const glm::vec3 bill = player->moneyNode->Position() + glm::vec3(0.3f, 0.3f, 0);
    const auto c = Shoot("park-loop.png", {Screen(bill)});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_LT(c[0][0], 110) << "a green bill on the avatar's stack";
    EXPECT_GT(c[0][1], c[0][0] + 40);
    EXPECT_GT(c[0][1], c[0][2] + 30);
}

TEST_F(ParkLoopScreenshot, AfterTheExitTheWindowShowsTheNextRoadsBus) {
    ArriveInPark(0);
    auto* exit = park->GetObject().GetComponentInChildren<ExitRegion>(true);
    ASSERT_TRUE(WaitForMove());
    ASSERT_TRUE(WalkTo(Ground(exit->GetObject())));
    RunFor(3.5);
    ASSERT_EQ(profile().Level(), 2);
    engine::Object* bus = buses->currentBus();
    ASSERT_NE(bus, nullptr);
    const auto c = Shoot("road-after-exit.png", {Screen(bus->Position() + glm::vec3(0, 0.4f, 0))});
    ASSERT_EQ(c.size(), 1u);
    EXPECT_GT(c[0][0], 150) << "the bus's yellow side";
    EXPECT_GT(c[0][1], 110);
    EXPECT_LT(c[0][2], 120);
}

}  // namespace
}  // namespace game
