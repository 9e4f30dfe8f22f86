/*
 * Turns the trigger events of this object's volume into a change of the park's sound, muffled on
 * entry and normal on exit. Colliders without the player tag are ignored, and so are events while
 * there is no current park.
 */
#include "game/park/BuildingMusic.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/park/Park.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BuildingMusic);

namespace {
constexpr const char* kPlayerTag = "Player";
}

void BuildingMusic::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().CompareTag(kPlayerTag)) return;
    if (Park* park = Park::Current()) park->SwitchToBuildingAudio();
}

void BuildingMusic::OnTriggerExit(engine::Collider& other) {
    if (!other.GetObject().CompareTag(kPlayerTag)) return;
    if (Park* park = Park::Current()) park->SwitchToNormalAudio();
}

}  // namespace game
