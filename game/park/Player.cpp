/*
 * Moves the avatar by pointer drags and keeps its money as a bill count plus a visible stack.
 * Update does nothing until the game start event has measured a bill and rebuilt the stack from
 * the saved balance. After that it reads the pointer first and then either walks or, when
 * standing, plays the ticket check. Money comes in through AddMoney or FlyToBody and goes out
 * through GiveMoney. carriedBills may exceed the length of stackBills, and TrimStack shortens the
 * stack whenever the count has dropped.
 */
#include "game/park/Player.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/services/Services.h"
#include "engine/tween/Sequence.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/Profile.h"
#include "game/core/SoundManager.h"
#include "game/core/UserSettings.h"
#include "game/park/MoneyHub.h"
#include "game/park/Park.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Player);

namespace {

constexpr float kCatchSeconds = 0.2f;
constexpr float kPaySeconds = 0.25f;
constexpr float kPayLift = 1.5f;
constexpr float kBurstSeconds = 0.15f;
constexpr float kBurstReach = 2.0f;
// The glm constructor takes w first, so this is the identity rotation.
const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

// enableMove is bound through its setter, so loading false also ends a press, which writing the
// field directly would not do.
void Player::Reflect(engine::FieldRegistrar<Player>& r) {
    r.Field("moneyNode", &Player::moneyNode)
        .Property<bool>("enableMove", [](Player& p, const bool& v) { p.SetEnableMove(v); })
        .Field("character", &Player::character)
        .Field("anim", &Player::anim)
        .Field("moneyRB", &Player::moneyRB)
        .Field("body", &Player::body)
        .Field("tip", &Player::tip)
        .Field("moneyOutAudio", &Player::moneyOutAudio)
        .Field("moneyInAudio", &Player::moneyInAudio);
}

Player* Player::Current() {
    GameManager* manager = GameManager::Instance();
    return manager ? manager->Player() : nullptr;
}

void Player::Awake() {
    onGameStart = Subscription(GameEvent::OnGameStart, this, &Player::PlayerOnGameStart);
    if (engine::Object* hint = tip.Get()) hint->SetActive(false);
    if (GameManager* manager = GameManager::Instance()) manager->SetPlayer(this);
}

void Player::PlayerOnGameStart(GameEvent, engine::Component*, const std::any&) {
    if (GameManager* manager = GameManager::Instance()) manager->playerInitPosition = GetObject().Position();
    // billHeight has to be known before AddMoney runs, because AddMoney spaces the bills by it; at
    // zero they would all lie at the same height.
    if (MoneyManager* money = MoneyManager::Instance()) billHeight = money->GetMoneySize().y;
    // Rebuilds the count and the stack from the saved balance. AddMoney does not write to the
    // profile, so the balance is not counted twice.
    if (Profile* profile = Profile::Instance()) AddMoney(profile->Money());
    started = true;
}

void Player::SetEnableMove(bool value) {
    enableMove = value;
    if (!value) {
        pressing = false;
        HideJoy();
    }
}

void Player::Update() {
    if (!started || !enableMove) return;
    HandleInput();
    MoveByJoystick();
}

void Player::HandleInput() {
    if (engine::Input::PointerDown()) {
        // Only a press made while the hint is visible gets in here. With nothing left to pay at
        // the gate, the first-tip flag is cleared and the unlock event goes out with the pair (-1,
        // 0). Otherwise the gate's money hub shows its own tip and the flag stays set for a later
        // press.
        if (engine::Object* hint = tip.Get(); hint && hint->ActiveSelf()) {
            hint->SetActive(false);
            Profile* profile = Profile::Instance();
            if (profile && profile->FirstTip()) {
                if (profile->GateMoney() <= 0) {
                    profile->SetFirstTip(false);
                    if (EventManager* events = EventManager::Instance())
                        events->PostNotification(GameEvent::OnSlotUnlock, this, std::pair<int, int>(-1, 0));
                } else if (Park* park = Park::Current(); park && park->gateMoneyHub) {
                    park->gateMoneyHub->ShowTip();
                }
            }
        }
        // The origin of the drag is taken only when no press is under way, so another pointer-down
        // during a hold does not shift the stick's centre.
        if (!pressing) touchStart = engine::Input::PointerPosition();
        pressing = true;
    }
    // Checked after pointer-down, so a tap that begins and ends within one frame leaves the avatar
    // released.
    if (engine::Input::PointerUp()) pressing = false;
}

void Player::MoveByJoystick() {
    engine::Animator* animator = anim.Get();
    const glm::vec2 pointer = engine::Input::PointerPosition();
    const glm::vec2 d = pointer - touchStart;
    // The dead zone also keeps the length above zero for the division below.
    if (pressing && glm::length(d) > dragDeadZone) {
        // Rounding can push the quotient slightly past 1, where acos would give NaN, hence the
        // clamp.
        const float cosine = std::clamp(d.y / glm::length(d), -1.0f, 1.0f);
        // acos gives only 0 to 180 degrees, so the sign of d.x picks the side. A drag straight up
        // gives 0, one to the right (10, 0) gives 90, one to the left (-10, 0) gives -90.
        const float yaw = glm::degrees(std::acos(cosine)) * (d.x < 0.0f ? -1.0f : 1.0f);
        const glm::vec3 euler = GetObject().LocalEulerAngles();
        GetObject().SetLocalEulerAngles({euler.x, yaw, euler.z});
        if (animator) animator->SetFloat("speed", 1.0f);
        // Forward is read after the turn above, so the avatar already moves in the new direction
        // in this frame.
        if (engine::CharacterController* controller = character.Get())
            controller->SimpleMove(GetObject().Forward() * moveSpeed);
        return;
    }
    if (animator) animator->SetFloat("speed", 0.0f);
    // Reached only while no drag is moving the avatar, so walking takes precedence over the ticket
    // animation. The trigger is set again each frame until FinishCheck.
    if (!checking) return;
    if (engine::Object* tourist = lookTarget.Get()) {
        glm::vec3 at = tourist->Position();
        // Taking the avatar's own height keeps it upright while it turns; the length test below
        // skips a tourist at the same spot, which gives no direction to look in.
        at.y = GetObject().Position().y;
        if (glm::length(at - GetObject().Position()) > 0.0f) GetObject().LookAt(at);
    }
    if (animator) animator->SetTrigger("cut");
}

// Called by SlotPath when a serve starts. It only records the tourist; the turn and the animation
// happen in MoveByJoystick until SlotPath calls FinishCheck.
void Player::CheckPass(engine::Object& tourist) {
    lookTarget = &tourist;
    checking = true;
}

void Player::FinishCheck() { checking = false; }

void Player::AddMoney(int money) {
    // Integer division drops any part smaller than a bill. If a bill were worth 10, an amount of
    // 25 would add two bills and an amount of 9 none.
    const int k = money / GameConstants::billValue;
    if (k <= 0) return;
    // New bills start on top of those already shown: with three in the stack, the first goes to
    // three bill heights.
    float y = billHeight * static_cast<float>(stackBills.size());
    MoneyManager* pool = MoneyManager::Instance();
    engine::Object* base = moneyNode.Get();
    for (int i = 0; i < k; ++i) {
        ++carriedBills;
        // The count goes up before this test, so it stays true to the money even when no bill can
        // be shown. With a limit of 150, adding 5 to a full count of 148 gives 153 carried but 150
        // shown.
        if (carriedBills > GameConstants::maxStackBills || !pool || !base) continue;
        engine::Object* bill = pool->GetMoneyObject();
        if (!bill) continue;
        stackBills.emplace_back(bill);
        bill->SetParent(base, false);
        bill->SetLocalPosition({0.0f, y, 0.0f});
        bill->SetLocalRotation(kNoRotation);
        y += billHeight;
    }
}

// Catches one bill: the count rises by one, whatever the value, and the value goes to the saved
// balance at once, before the bill lands. Over the limit, or without a money node, the bill flies
// in and is then hidden instead of joining the stack.
void Player::FlyToBody(engine::Object& bill, int value) {
    ++carriedBills;
    if (Profile* profile = Profile::Instance()) profile->SetMoney(profile->Money() + value);
    engine::Object* base = moneyNode.Get();
    if (base) bill.SetParent(base, true);
    PlayIfQuiet(moneyInAudio.Get());
    engine::Tween::LocalRotate(bill, glm::vec3(0.0f), kCatchSeconds).SetEase(engine::Ease::InSine);
    // The completion callbacks hold a handle instead of a pointer, so a bill destroyed in flight
    // is noticed and skipped.
    engine::Handle<engine::Object> caught(&bill);
    if (carriedBills > GameConstants::maxStackBills || !base) {
        engine::Tween::LocalMove(bill, glm::vec3(0.0f), kCatchSeconds).SetEase(engine::Ease::InSine).OnComplete([caught] {
            if (engine::Object* b = caught.Get()) b->SetActive(false);
        });
    } else {
        // The height is fixed at launch and the bill joins the stack right away, so bills in
        // flight together get different places: with four stacked, the next two land at four and
        // five bill heights. The tween ends at the node's origin and the callback then lifts the
        // bill into place.
        const float posY = billHeight * static_cast<float>(stackBills.size());
        stackBills.emplace_back(&bill);
        engine::Tween::LocalMove(bill, glm::vec3(0.0f), kCatchSeconds).SetEase(engine::Ease::InSine).OnComplete([caught, posY] {
            if (engine::Object* b = caught.Get()) b->SetLocalPosition({0.0f, posY, 0.0f});
        });
    }
    Vibrate();
}

// moneyLeft is the balance after the payment, not the price. Holding 12 bills with money left for
// 9 means 3 are spent: one bill flies to the target, the count becomes 9 and the stack is cut to
// match. A payment too small to cross a bill boundary shows nothing. The profile is not changed
// here.
void Player::GiveMoney(int moneyLeft, const glm::vec3& target) {
    const int keep = moneyLeft / GameConstants::billValue;
    const int spend = carriedBills - keep;
    if (spend <= 0) return;
    PlayIfQuiet(moneyOutAudio.Get());
    engine::Object* flying = nullptr;
    bool fromStack = false;
    // While more bills are carried than shown, a pooled bill flies and the stack keeps its height
    // unless the new count falls below it. Otherwise the bill at the top of the count is taken
    // from the stack itself.
    if (carriedBills > ShownBills()) {
        if (MoneyManager* pool = MoneyManager::Instance()) flying = pool->GetMoneyObject();
    } else {
        flying = stackBills[static_cast<std::size_t>(carriedBills - 1)].Get();
        fromStack = true;
    }
    if (flying) {
        flying->SetParent(FlightParent(), true);
        const glm::vec3 p = GetObject().Position() + glm::vec3(0.0f, kPayLift, 0.0f);
        flying->SetPosition(p);
        flying->SetLocalScale(glm::vec3(1.0f));
        // Makes an arc: halfway across and 2 above the start. From an avatar at (0, 0, 0) to a
        // target at (4, 0, 2), the path starts at (0, 1.5, 0) and passes (2, 3.5, 1).
        const glm::vec3 middle{(target.x + p.x) / 2, p.y + 2.0f, (target.z + p.z) / 2};
        engine::Handle<engine::Object> paid(flying);
        engine::Tween::Path(*flying, {p, middle, target}, kPaySeconds).SetEase(engine::Ease::OutSine).OnComplete([paid] {
            if (engine::Object* b = paid.Get()) b->SetActive(false);
        });
    }
    carriedBills = keep;
    // A bill taken from the stack is still listed there, so it is passed as the spare: TrimStack
    // removes it without hiding it, and its tween hides it on landing.
    TrimStack(carriedBills, fromStack ? flying : nullptr);
}

void Player::GetMoneyInstance(int money) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("money_explode", 1.0f);
    // The number of flying bills is capped, so a large sum raises the value of each one instead.
    // If a bill were worth 10 and the cap were 150, a sum of 3000 would fly as 150 bills of 20.
    // Returning on zero also protects the division below.
    const int n = std::min(money / GameConstants::billValue, GameConstants::maxStackBills);
    if (n <= 0) return;
    const int value = money / n;
    const glm::vec3 p = GetObject().Position();
    MoneyManager* pool = MoneyManager::Instance();
    for (int i = 0; pool && i < n; ++i) {
        const glm::vec3 to{engine::Random::RangeInclusive(p.x - kBurstReach, p.x + kBurstReach),
                           engine::Random::RangeInclusive(1.0f, 3.0f),
                           engine::Random::RangeInclusive(p.z - kBurstReach, p.z + kBurstReach)};
        const glm::vec3 angles = RandomTumble();
        engine::Object* bill = pool->GetMoneyObject();
        if (!bill) return;
        bill->SetParent(FlightParent(), true);
        bill->SetLocalScale(glm::vec3(1.0f));
        bill->SetPosition(p);
        engine::Handle<engine::Object> flying(bill);
        // The bill bursts outwards while tumbling, waits for a time taken from its index, then
        // goes to FlyToBody. Count and balance rise only at that last step, one bill at a time.
        engine::Sequence::Create()
            .Append(engine::Tween::Move(*bill, to, kBurstSeconds).SetEase(engine::Ease::OutCubic))
            .Join(engine::Tween::LocalRotate(*bill, angles, kBurstSeconds).SetEase(engine::Ease::OutCubic))
            .AppendInterval(GameConstants::BurstDelay(i))
            .AppendCallback([this, flying, value] {
                if (engine::Object* b = flying.Get()) FlyToBody(*b, value);
            });
    }
}

// Sets the count again from the saved balance. The stack is only ever shortened here; a higher
// balance changes the count but adds no bills to the back.
void Player::RefreshMoneyCount() {
    const Profile* profile = Profile::Instance();
    carriedBills = profile ? profile->Money() / GameConstants::billValue : 0;
    TrimStack(carriedBills, nullptr);
}

void Player::TrimStack(int keep, const engine::Object* spare) {
    // Clamping keep at zero ends the loop on an empty stack, so back is not called on an empty
    // vector. A bill that no longer exists is still popped.
    while (ShownBills() > std::max(keep, 0)) {
        engine::Object* top = stackBills.back().Get();
        stackBills.pop_back();
        if (top && top != spare) top->SetActive(false);
    }
}

void Player::Show() {
    enableMove = true;
    pressing = false;
    if (engine::Object* shown = body.Get()) shown->SetActive(true);
}

void Player::Hide() {
    // Goes through the setter so that a held press ends too.
    SetEnableMove(false);
    if (engine::Object* shown = body.Get()) shown->SetActive(false);
}

void Player::HideJoy() {
    // The on-screen stick belongs to the park's HUD; with it, this lets go of the stick.
}

void Player::ShowTip() {
    if (engine::Object* hint = tip.Get()) hint->SetActive(true);
}

void Player::PlayIfQuiet(engine::AudioSource* source) const {
    UserSettings* settings = UserSettings::Instance();
    // A sound still playing is not restarted, so bills arriving close together share one play.
    // Without settings it stays silent.
    if (source && !source->IsPlaying() && settings && settings->VoiceOn()) source->Play();
}

glm::vec3 Player::RandomTumble() {
    return {engine::Random::RangeInclusive(-90.0f, 90.0f), engine::Random::RangeInclusive(-90.0f, 90.0f),
            engine::Random::RangeInclusive(-90.0f, 90.0f)};
}

void Player::Vibrate() {
    if (UserSettings* settings = UserSettings::Instance(); settings && settings->VibrationOn())
        engine::Services::Haptics().PlayEmphasis(1.0f, 0.5f);
}

engine::Object* Player::FlightParent() const {
    Park* park = Park::Current();
    return park ? park->moneyNode.Get() : nullptr;
}

}  // namespace game
