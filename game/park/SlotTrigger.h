#pragma once
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace engine {
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Facility;
class SlotItem;
class SlotPath;

// A service pad: while the avatar (or, for good, a hired staff member) stands on it, its path serves.
class SlotTrigger : public engine::Component {
public:
    static constexpr const char* playerTag = "Player";

    static void Reflect(engine::FieldRegistrar<SlotTrigger>& r);

    void Init(Facility& facility);
    void SetUnlockState(bool unlocked);
    void HireStaff(engine::Object* staffObject);
    bool CheckPassWait();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Handle<SlotItem> slotItem;
    engine::Handle<SlotPath> slotPath;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    int facilityIdx = 0;
    bool staffed = false;

private:
    bool IgnoresCollider(const engine::Collider& other) const;
    void SetPadColor(bool serving);
};

}  // namespace game
