/*
 * Picks the first listed light as the sun, or null when no light is listed.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Light.h"

namespace engine {

Light* RenderScene::Sun() const { return lights.Empty() ? nullptr : lights.Items().front(); }

}  // namespace engine
