/*
 * Reads and sets the size held by the current render scene and keeps no copy, so a change shows at
 * the next call.
 */
#include "engine/ui/Screen.h"

#include "engine/log/Log.h"
#include "engine/render/RenderScene.h"

namespace engine {

int Screen::Width() { return RenderScene::Current().screenWidth; }
int Screen::Height() { return RenderScene::Current().screenHeight; }

void Screen::SetSize(int width, int height) {
    RenderScene& scene = RenderScene::Current();
    // One bad side refuses both, so width and height change together or not at all.
    if (width < 1 || height < 1) {
        Log::Error("screen size {} x {} refused; it stays {} x {}", width, height, scene.screenWidth, scene.screenHeight);
        return;
    }
    scene.screenWidth = width;
    scene.screenHeight = height;
}

}  // namespace engine
