#pragma once
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Shows a render texture (what a camera draws into it) in a rectangle, tinted by its colour.
class RawImage : public Graphic {
public:
    const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { texture_ = std::move(texture); }

    static void Reflect(FieldRegistrar<RawImage>& r) { ReflectGraphic(r); }

private:
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
