#pragma once

namespace engine {

// The size of the screen in pixels. The desktop frontend sets it to its window's drawable size;
// headless it is 1080 x 1920, the portrait reference size, so UI units and pixels agree in tests.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
};

}  // namespace engine
