#include "game/park/SlotItem.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SlotItem);

}  // namespace game
