/*
 * Runs the exit pad as one tween of the ring's arc, from 360 for empty down to 0 for full. The
 * player's entry starts it, leaving kills it and empties the ring, and its completion calls Exit,
 * which takes the saved progress, the buses, the camera and the park through the change in a fixed
 * order. Awake must run before any trigger, since SetArc writes to the material made there.
 */
#include "game/park/ExitRegion.h"

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ContentKinds.h"
#include "game/core/GameManager.h"
#include "game/core/Profile.h"
#include "game/park/CameraCanival.h"
#include "game/park/Park.h"
#include "game/park/Player.h"
#include "game/park/UnlockRegion.h"
#include "game/road/BusManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ExitRegion);
// The pads' shared fill lives with the other park materials.
ENGINE_REGISTER_CONTENT_FOLDER(engine::Material, "Entities/Material");

void ExitRegion::Reflect(engine::FieldRegistrar<ExitRegion>& r) { r.Field("progressBar", &ExitRegion::progressBar); }

void ExitRegion::Awake() {
    baseMat = engine::Resources::Load<engine::Material>(UnlockRegion::fillPath);
    // A copy of its own, since writing the arc to the loaded material would change everything else
    // drawn with it. When nothing loads, a default material is used, so fillMat is not null.
    fillMat = baseMat ? std::make_shared<engine::Material>(*baseMat) : std::make_shared<engine::Material>();
    if (engine::SpriteRenderer* ring = progressBar.Get()) ring->SetSharedMaterial(fillMat);
    SetArc(emptyArc);
}

float ExitRegion::Arc() const { return arc; }

void ExitRegion::SetArc(float value) {
    arc = value;
    fillMat->SetFloat(UnlockRegion::arcName, value);
}

void ExitRegion::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetObject().GetComponent<Player>()) return;
    // A fill left running would complete later and run the exit a second time.
    exitTween.Kill();
    SetArc(emptyArc);
    // The arc falls by 120 a second: after one second on the pad it stands at 240.
    exitTween = engine::Tween::Float(*this, [this] { return arc; }, [this](float v) { SetArc(v); }, 0.0f, fillSeconds)
                    .SetEase(engine::Ease::Linear)
                    .OnComplete([this] { Exit(); });
}

void ExitRegion::OnTriggerExit(engine::Collider& other) {
    if (!other.GetObject().GetComponent<Player>()) return;
    exitTween.Kill();
    SetArc(emptyArc);
}

void ExitRegion::Exit() {
    Profile* profile = Profile::Instance();
    GameManager* manager = GameManager::Instance();
    // Checked before any change, so the level is not raised when there is no manager to move the
    // game on.
    if (!profile || !manager) return;
    profile->SetLevel(profile->Level() + 1);
    profile->SetInPark(false);
    BusManager* buses = manager->BusManager();
    // Comes after the new level is set and before currentBus is read for the camera.
    if (buses) buses->CreatScene();
    Player* player = manager->Player();
    if (player) player->SetEnableMove(false);
    // No flight or tip of the park may end on the road and hand the avatar its movement back.
    if (CameraCanival* camera = manager->CameraPark()) camera->SwitchToRoad(buses ? buses->currentBus() : nullptr);
    if (Park* park = Park::Current()) park->EndPark();
    if (player) player->GetObject().SetPosition(manager->playerInitPosition);
}

}  // namespace game
