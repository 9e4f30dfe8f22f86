/*
 * Runs the pad where the player buys a slot, from hidden through offered to unlocked. SetInit
 * reads the saved rest and, for a hidden pad, subscribes to the event that can offer it. Once the
 * pad is offered, the player's entry starts a tween whose steps take money from the profile and
 * lower the rest, and leaving stops it. When the rest reaches zero, OnPayComplete posts
 * OnSlotUnlock, which hidden pads use to decide whether to appear.
 */
#include "game/park/UnlockRegion.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Template.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/Profile.h"
#include "game/core/SoundManager.h"
#include "game/park/CameraCanival.h"
#include "game/park/Player.h"
#include "game/park/SlotQuene.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UnlockRegion);

namespace {

constexpr float kFullRing = 360.0f;
constexpr int kFirstTippedRun = 6;   // sequence pads up to here follow the one before them, with a tip
constexpr int kLastTippedPair = 6;   // the unlock that offers the sequence's last two pads

// Gives -1 for a pair outside the sequence; OnSlotUnlocked relies on that to choose its rule.
int SequencePosition(int facility, int order) {
    const auto& sequence = GameConstants::unlockSequence;
    for (std::size_t i = 0; i < sequence.size(); ++i)
        if (sequence[i] == std::pair<int, int>(facility, order)) return static_cast<int>(i);
    return -1;
}

}  // namespace

void UnlockRegion::Reflect(engine::FieldRegistrar<UnlockRegion>& r) {
    r.Field("facilityIdx", &UnlockRegion::facilityIdx)
        .Field("orderIdx", &UnlockRegion::orderIdx)
        .Field("unlockTxt", &UnlockRegion::unlockTxt)
        .Field("unlockItem", &UnlockRegion::unlockItem)
        .Field("unlockEffect", &UnlockRegion::unlockEffect)
        .Field("progressBar", &UnlockRegion::progressBar);
}

// The arc shrinks as the pad is paid off: with a price of 200 and 50 left it is 50 / 200 * 360 =
// 90 degrees.
float UnlockRegion::RingAngle() const { return static_cast<float>(remain) / static_cast<float>(price) * kFullRing; }

void UnlockRegion::SaveRemain() {
    if (Profile* profile = Profile::Instance()) profile->SetFacilityRemain(facilityIdx, orderIdx, remain);
}

void UnlockRegion::ShowRest() {
    if (engine::TextMesh* text = unlockTxt.Get()) text->text = GameConstants::FormatNumber(remain);
    if (fillMat) fillMat->SetFloat(arcName, RingAngle());
}

void UnlockRegion::SetInit(int facility, int order, SlotQuene* slot) {
    baseMat = engine::Resources::Load<engine::Material>(fillPath);
    tipTemplate = engine::Resources::Load<engine::Template>(tipPath);
    // The ring gets its own copy, since the arc is a material value and a shared material would
    // show one pad's progress on the others.
    fillMat = baseMat ? std::make_shared<engine::Material>(*baseMat) : std::make_shared<engine::Material>();
    if (engine::SpriteRenderer* ring = progressBar.Get()) ring->SetSharedMaterial(fillMat);
    slotQuene = slot;
    facilityIdx = facility;
    orderIdx = order;
    price = GameConstants::unlockPrice[facility][order];
    const Profile* profile = Profile::Instance();
    // Without a profile the pad counts as hidden.
    remain = profile ? profile->GetFacilityRemain(facility, order) : -1;
    // A saved rest above the present price is cut down to it, which also keeps the arc within a
    // full circle.
    if (remain > price) {
        remain = price;
        SaveRemain();
    }
    if (remain < 0) {
        GetObject().SetActive(false);
        SetUnlocked(false);
        // Only a hidden pad listens; slot 2 waits for a hire, the others for an unlock.
        onOffer = order == 2 ? Subscription(GameEvent::OnStaffHire, this, &UnlockRegion::OnStaffHired)
                             : Subscription(GameEvent::OnSlotUnlock, this, &UnlockRegion::OnSlotUnlocked);
    } else if (remain > 0) {
        GetObject().SetActive(true);
        SetUnlocked(false);
        ShowRest();
    } else {
        GetObject().SetActive(false);
        SetUnlocked(true);
    }
    sequenceIdx = SequencePosition(facility, order);
}

void UnlockRegion::ActivateUnlock() {
    GetObject().SetActive(true);
    // Saving the full price turns the stored -1 into a positive rest, so the next SetInit shows
    // the pad as offered, and later events skip it.
    price = remain = GameConstants::unlockPrice[facilityIdx][orderIdx];
    SaveRemain();
    ShowRest();
}

// Holds the player still and turns the camera to the pad; the delay counts real seconds, and
// EndUnlockTip then ends the view and removes the marker.
void UnlockRegion::ShowUnlockTip() {
    engine::Handle<engine::Object> marker;
    if (tipTemplate)
        if (engine::Object* made = tipTemplate->Instantiate(&GetObject())) {
            made->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            marker = made;
        }
    if (CameraCanival* camera = CameraCanival::Current()) camera->SetTipView(GetObject().Position());
    if (Player* player = Player::Current()) player->SetEnableMove(false);
    engine::Engine::Get().Calls().AfterRealSeconds(tipSeconds, [this, marker] { EndUnlockTip(marker); }, this);
}

void UnlockRegion::EndUnlockTip(engine::Handle<engine::Object> marker) {
    // After the exit the park camera is off: a tip ending then must not fly it or free the avatar.
    if (CameraCanival* camera = CameraCanival::Current(); camera && camera->IsActiveAndEnabled()) camera->SetParkView();
    engine::Object::Destroy(marker.Get());
}

void UnlockRegion::SetUnlocked(bool value) {
    if (engine::Object* item = unlockItem.Get()) item->SetActive(value);
    if (SlotQuene* slot = slotQuene.Get()) slot->SetUnlock(value);
}

void UnlockRegion::OnTriggerEnter(engine::Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    // A rest of 0 or -1 means unlocked or hidden, and neither takes money.
    if (!player || remain <= 0) return;
    player->RefreshMoneyCount();
    const Profile* profile = Profile::Instance();
    // With 120 still to pay and 50 in hand, the payment is 50 and the pad stays offered with 70
    // left.
    const int amount = std::min(remain, profile ? profile->Money() : 0);
    if (amount >= 1) StartPayment(amount, *player);
}

void UnlockRegion::OnTriggerExit(engine::Collider& other) {
    // Steps already paid are saved, so the next entry goes on from the remaining amount.
    if (other.GetObject().GetComponent<Player>()) payTween.Kill();
}

void UnlockRegion::StartPayment(int amount, Player& player) {
    // A second entry must not run a second payment beside the first.
    payTween.Kill();
    payer = &player;
    paid = 0;
    last = 0;
    // The time scales with the share paid, so money flows at one rate: 50 of a price of 200 takes
    // 0.25 * 3 = 0.75 seconds.
    const float seconds = static_cast<float>(amount) / static_cast<float>(price) * fullPaySeconds;
    payTween = engine::Tween::Int(*this, [this] { return paid; },
                                  [this](int value) {
                                      paid = value;
                                      OnPayStep(value);
                                  },
                                  amount, seconds)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([this] { OnPayComplete(); });
}

// The tween reports a running total, so each step charges only the difference: values 20 and then
// 50 charge 20 and then 30.
void UnlockRegion::OnPayStep(int value) {
    Profile* profile = Profile::Instance();
    if (!profile) return;
    // Never more than the pad still asks for or the player still has, however the steps fall.
    const int step = std::min({value - last, remain, profile->Money()});
    // Moves on even when the step was cut, so the part cut off is not charged by a later step.
    last = value;
    if (step <= 0) return;
    // The balance is lowered first because GiveMoney below is passed the new amount.
    profile->SetMoney(profile->Money() - step);
    if (Player* player = payer.Get()) {
        const engine::SpriteRenderer* ring = progressBar.Get();
        player->GiveMoney(profile->Money(), ring ? ring->GetObject().Position() : GetObject().Position());
    }
    remain -= step;
    SaveRemain();
    ShowRest();
}

void UnlockRegion::OnPayComplete() {
    // The tween also completes when the player's money covered only part of the rest; the pad then
    // stays on offer. The fillMat test lets the unlock run once, as it is reset below.
    if (remain != 0 || !fillMat) return;
    SaveRemain();
    SetUnlocked(true);
    if (engine::ParticleSystem* effect = unlockEffect.Get()) effect->Play();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("unlocked", 1.0f);
    GetObject().SetActive(false);
    if (engine::SpriteRenderer* ring = progressBar.Get()) ring->SetSharedMaterial(baseMat);
    fillMat.reset();
    // Posted last, so listeners find the rest saved and the slot already unlocked.
    if (EventManager* events = EventManager::Instance())
        events->PostNotification(GameEvent::OnSlotUnlock, this, std::pair<int, int>(facilityIdx, orderIdx));
}

void UnlockRegion::OnSlotUnlocked(GameEvent, engine::Component*, const std::any& payload) {
    if (remain >= 0) return;
    const auto* pair = std::any_cast<std::pair<int, int>>(&payload);
    if (!pair) return;
    const auto [a, b] = *pair;
    if (sequenceIdx < 0) {
        // Outside the sequence, slot 1 follows slot 0 of its own facility, while slot 0 follows an
        // unlock in the facility before it or a later one: facility 3 opens for a = 2 or more.
        if (orderIdx == 1 && a == facilityIdx && b == 0) {
            ActivateUnlock();
        } else if (orderIdx == 0 && a + 1 >= facilityIdx) {
            ActivateUnlock();
            ShowUnlockTip();
        }
        return;
    }
    const int k = SequencePosition(a, b);
    if (sequenceIdx <= kFirstTippedRun) {
        // A pad opens once the unlock just before it, or a later one, is reported: position 3
        // opens for k = 2 but not for k = 1. Position 0 opens even for a pair outside the
        // sequence, where k is -1.
        if (sequenceIdx <= k + 1) {
            ActivateUnlock();
            ShowUnlockTip();
        }
    } else if (k == kLastTippedPair) {
        ActivateUnlock();
    }
}

void UnlockRegion::OnStaffHired(GameEvent, engine::Component*, const std::any& payload) {
    if (remain >= 0) return;
    const auto* pair = std::any_cast<std::pair<int, int>>(&payload);
    // Slot 2 appears when the hire names its own facility with a second number of 0 or 1.
    if (pair && orderIdx == 2 && pair->second <= 1 && pair->first == facilityIdx) ActivateUnlock();
}

}  // namespace game
