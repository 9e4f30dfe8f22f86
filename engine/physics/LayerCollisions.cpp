/*
 * Checks each pair of `ignore` and passes the good ones to the physics world; nothing here sets
 * them back, so they outlast the component.
 */
#include "engine/physics/LayerCollisions.h"

#include <fmt/ranges.h>

#include "engine/log/Log.h"
#include "engine/physics/Physics.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LayerCollisions);

void LayerCollisions::Reflect(FieldRegistrar<LayerCollisions>& r) { r.Field("ignore", &LayerCollisions::ignore); }

void LayerCollisions::Awake() {
    auto isLayer = [](int layer) { return layer >= 0 && layer < Physics::kLayers; };
    for (const auto& pair : ignore) {
        // The size is tested first, since the layer checks index both elements. A bad pair doesn't
        // stop the rest.
        if (pair.size() != 2 || !isLayer(pair[0]) || !isLayer(pair[1])) {
            Log::Error("LayerCollisions on '{}': [{}] is not a pair of layers 0..{}; it is left out",
                       GetObject().Name(), fmt::join(pair, ","), Physics::kLayers - 1);
            continue;
        }
        Physics::Get().SetLayersCollide(pair[0], pair[1], false);
    }
}

}  // namespace engine
