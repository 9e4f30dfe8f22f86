#pragma once
#include "engine/resources/Reflect.h"

namespace game {

// A prop that reacts while somebody serves at its pad; the plain one stays as it is.
class SlotItem : public engine::Component {
public:
    virtual void UndoTrigger() {}
    virtual void DoTrigger() {}
};

}  // namespace game
