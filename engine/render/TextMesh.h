#pragma once
#include <string>

#include "engine/scene/Color.h"
#include "engine/resources/Reflect.h"

namespace engine {

// Text standing in the scene: centred on its object, in the object's XY plane, read from -Z.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    float size = 1.0f;  // height of a line in world units before the object's scale

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(FieldRegistrar<TextMesh>& r);

private:
    int renderSlot_ = -1;
};

}  // namespace engine
