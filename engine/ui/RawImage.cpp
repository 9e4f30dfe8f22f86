/*
 * Registers RawImage as a component; its behaviour is in the header.
 */
#include "engine/ui/RawImage.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RawImage);

}  // namespace engine
