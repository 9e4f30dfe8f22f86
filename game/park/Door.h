#pragma once
#include "engine/tween/Tween.h"
#include "game/park/SlotItem.h"

namespace game {

// A door that folds open (X scale 0) while somebody serves and closes again after.
class Door : public SlotItem {
public:
    static constexpr float swingSeconds = 0.3f;

    void UndoTrigger() override;
    void DoTrigger() override;

private:
    void SwingTo(float scaleX);

    engine::Tween tween;
};

}  // namespace game
