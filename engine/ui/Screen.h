#pragma once

namespace engine {

// The size of the screen in pixels, as the render scene holds it: the desktop frontend sets it to
// its window's drawable size every frame; headless it is 540 x 960 until set.
class Screen {
public:
    static int Width();
    static int Height();
    // For tests and headless runs; sizes below one pixel are refused with an error.
    static void SetSize(int width, int height);
};

}  // namespace engine
