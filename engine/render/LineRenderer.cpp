/*
 * Keeps a line's points in local space and converts them to world space on request, so they follow
 * the object. Being enabled matters just for the scene's list of lines; the points can be read and
 * set either way.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Log.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Reflect(FieldRegistrar<LineRenderer>& r) {
    r.Field("points", &LineRenderer::points);
    r.Field("width", &LineRenderer::width);
    r.Field("color", &LineRenderer::color);
    r.Field("loop", &LineRenderer::loop);
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    // The check comes before the cast to size_t, which would turn a negative index into a huge
    // one.
    if (index < 0 || index >= PositionCount()) {
        Log::Error("line '{}' has {} points, asked for point {}", GetObject().Name(), PositionCount(), index);
        return glm::vec3(0.0f);
    }
    return points[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
    // Existing points can be replaced here, but the list never grows: with 3 points, index 3 is
    // refused.
    if (index < 0 || index >= PositionCount()) {
        Log::Error("line '{}' has {} points, cannot set point {}", GetObject().Name(), PositionCount(), index);
        return;
    }
    points[static_cast<std::size_t>(index)] = point;
}

// A bad index logs an error and yields the local origin carried into world space, not the world's
// zero point.
glm::vec3 LineRenderer::WorldPoint(int index) const { return GetObject().TransformPoint(GetPosition(index)); }

void LineRenderer::OnEnable() { RenderScene::Current().lines.Add(this, renderSlot_); }
void LineRenderer::OnDisable() { RenderScene::Current().lines.Remove(renderSlot_); }

}  // namespace engine
