#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/core/Subscription.h"

namespace engine {
class Material;
class Object;
class ParticleSystem;
class SpriteRenderer;
class Template;
class TextMesh;
}  // namespace engine

namespace game {

class Player;
class SlotQuene;

// The pad on which the player pays for a slot. Its saved rest tells its state: -1 hidden (not yet
// offered), above 0 offered with that much still to pay, 0 unlocked. The unlock order comes from the
// events of earlier unlocks and hires.
class UnlockRegion : public engine::Component {
public:
    static constexpr const char* fillPath = "Entities/Material/_fill";
    static constexpr const char* tipPath = "Prefabs/Misc/tip";
    static constexpr const char* arcName = "_Arc2";
    static constexpr float fullPaySeconds = 3.0f;
    static constexpr float tipSeconds = 2.0f;

    int facilityIdx = 0;
    int orderIdx = 0;
    engine::Handle<engine::TextMesh> unlockTxt;
    engine::Handle<engine::Object> unlockItem;
    engine::Handle<engine::ParticleSystem> unlockEffect;
    engine::Handle<engine::SpriteRenderer> progressBar;

    static void Reflect(engine::FieldRegistrar<UnlockRegion>& r);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetInit(int facility, int order, SlotQuene* slot);
    void ActivateUnlock();
    void ShowUnlockTip();
    void SetUnlocked(bool value);
    void StartPayment(int amount, Player& player);
    void OnPayStep(int value);
    void OnPayComplete();
    void OnSlotUnlocked(GameEvent id, engine::Component* sender, const std::any& payload);
    void OnStaffHired(GameEvent id, engine::Component* sender, const std::any& payload);

    int Remain() const { return remain; }
    int Price() const { return price; }
    int SequenceIdx() const { return sequenceIdx; }
    bool Paying() const { return payTween.IsActive(); }
    float RingAngle() const;

private:
    void ShowRest();
    void EndUnlockTip(engine::Handle<engine::Object> marker);
    void SaveRemain();

    int sequenceIdx = -1;
    int price = 1;
    int remain = -1;
    std::shared_ptr<engine::Material> fillMat;
    std::shared_ptr<engine::Material> baseMat;
    engine::Tween payTween;
    std::shared_ptr<const engine::Template> tipTemplate;
    engine::Handle<SlotQuene> slotQuene;
    engine::Handle<Player> payer;
    int paid = 0;  // the payment tween's value
    int last = 0;
    Subscription onOffer;  // OnSlotUnlock for slots 0 and 1, OnStaffHire for slot 2
};

}  // namespace game
