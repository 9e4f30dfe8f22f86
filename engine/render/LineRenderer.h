#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Color.h"
#include "engine/resources/Reflect.h"

namespace engine {

// A polyline through points in its object's local space (a road's path is one; disabled, it is only read).
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;
    float width = 0.1f;
    Color color = Color::White();
    bool loop = false;

    int PositionCount() const { return static_cast<int>(points.size()); }
    // Local point i; (0, 0, 0) with an error logged when i is out of range.
    glm::vec3 GetPosition(int index) const;
    void SetPosition(int index, const glm::vec3& point);
    glm::vec3 WorldPoint(int index) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<LineRenderer>& r);

private:
    int renderSlot_ = -1;
};

}  // namespace engine
