/*
 * Moves the park camera in two ways: LateUpdate pins it to the target plus the offset while follow
 * is set, and tweens fly it otherwise. Both write the same position, so a flight first clears
 * follow or drops the target. The bus camera sits on the same object, and SwitchToPark and
 * SwitchToRoad enable one of the two components and disable the other.
 */
#include "game/park/CameraCanival.h"

#include "engine/scene/Object.h"
#include "game/core/GameManager.h"
#include "game/park/Player.h"
#include "game/road/Camera_Bus.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraCanival);

namespace {
const glm::vec3 kParkAngles{45.0f, 0.0f, 0.0f};
const glm::vec3 kTipOffset{0.0f, 15.0f, -15.0f};
}  // namespace

void CameraCanival::Reflect(engine::FieldRegistrar<CameraCanival>& r) {
    r.Field("targetInitOffset", &CameraCanival::targetInitOffset);
}

void CameraCanival::Awake() {
    offset = targetInitOffset;
    if (GameManager* manager = GameManager::Instance()) manager->SetCameraPark(this);
}

void CameraCanival::LateUpdate() {
    engine::Object* followed = target.Get();
    if (!follow || !followed) return;
    goalPos = followed->Position() + offset;
    GetObject().SetPosition(goalPos);
}

CameraCanival* CameraCanival::Current() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->CameraPark() : nullptr;
}

engine::Object* CameraCanival::Avatar() const {
    Player* player = Player::Current();
    return player ? &player->GetObject() : nullptr;
}

void CameraCanival::KillTweens() {
    moveTween.Kill();
    rotateTween.Kill();
}

// Both ways back to the avatar go through here, because the tip and balloon views drop the target.
bool CameraCanival::AimAtAvatar() {
    target = Avatar();
    engine::Object* avatar = target.Get();
    if (avatar) goalPos = avatar->Position() + offset;
    return avatar != nullptr;
}

void CameraCanival::SwitchToPark() {
    if (auto* road = GetObject().GetComponent<Camera_Bus>()) road->SetEnabled(false);
    SetEnabled(true);
}

void CameraCanival::SwitchToRoad(engine::Object* bus) {
    KillTweens();
    SetEnabled(false);
    if (auto* road = GetObject().GetComponent<Camera_Bus>()) {
        // Set before enabling, so the bus camera starts with its new target in place.
        road->SetTarget(bus);
        road->SetEnabled(true);
    }
}

void CameraCanival::SetParkView() {
    if (!AimAtAvatar()) return;
    // Off until the flight lands, or LateUpdate would snap the camera to the avatar at once.
    // goalPos is worked out once, so the flight heads for where the avatar stands now.
    follow = false;
    KillTweens();
    rotateTween = engine::Tween::Rotate(GetObject(), kParkAngles, flightSeconds).SetEase(engine::Ease::Linear);
    moveTween = engine::Tween::Move(GetObject(), goalPos, flightSeconds).SetEase(engine::Ease::InOutSine).OnComplete([this] {
        follow = true;
        if (Player* player = Player::Current()) player->SetEnableMove(true);
    });
}

void CameraCanival::SetParkViewInstance() {
    if (AimAtAvatar()) follow = true;
}

void CameraCanival::SetTipView(const glm::vec3& point) {
    // follow keeps its value; the missing target is what keeps LateUpdate from overwriting the
    // flight.
    target.Reset();
    moveTween.Kill();
    moveTween = engine::Tween::Move(GetObject(), point + kTipOffset, flightSeconds).SetEase(engine::Ease::InOutSine);
}

void CameraCanival::SetBalloonState(engine::Object& node) {
    target.Reset();
    KillTweens();
    moveTween = engine::Tween::Move(GetObject(), node.Position(), balloonSeconds);
    rotateTween = engine::Tween::Rotate(GetObject(), node.Rotation(), balloonSeconds);
}

// Keeps the position alone, not the angles or the target. Reading it back before any save puts the
// camera at the origin.
void CameraCanival::SaveLastPos() { savedPos = GetObject().Position(); }

void CameraCanival::ReadLastPos() { GetObject().SetPosition(savedPos); }

}  // namespace game
