#include <gtest/gtest.h>

#include <cstdlib>

#include <stb/stb_image.h>

#include "app/frontend/Frontend.h"
#include "engine/testing/EngineFixture.h"
#include "game/core/GameBoot.h"

namespace engine {
namespace {

using LoadingPageScreenshot = testing::EngineFixture;

// Part-way through the boot chain (the boot scene holds the next one back for its protection time,
// then the loading page fills its bar), the window shows the page with the bar part-filled.
TEST_F(LoadingPageScreenshot, TheBarIsPartFilledPartWayThroughTheBootChain) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(game::GameBoot::Start());
    FrontendOptions options;  // 540 x 960
    options.screenshotPath = (dataDir() / "loading.png").string();
    options.frames = 330;
    ASSERT_EQ(Frontend(options).Run(engine()), 0);

    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(options.screenshotPath.c_str(), &w, &h, &channels, 3);
    ASSERT_NE(data, nullptr);
    auto at = [&](int x, int y) {
        const stbi_uc* p = data + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 3;
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    // The bar's track runs over x 73..467 at y 730 (the page's 800 x 60 box, 500 units below the centre).
    const auto start = at(80, 730), end = at(460, 730), page = at(20, 20);
    stbi_image_free(data);
    EXPECT_NEAR(start[0], 0xFF, 3);
    EXPECT_NEAR(start[1], 0xEB, 3);
    EXPECT_NEAR(start[2], 0x3B, 3);
    EXPECT_NEAR(end[0], 0x1B, 3) << "the end of the bar is still empty";
    EXPECT_NEAR(end[1], 0x5E, 3);
    EXPECT_NEAR(page[1], 0x7D, 3) << "the page's green fills the screen";
}

}  // namespace
}  // namespace engine
