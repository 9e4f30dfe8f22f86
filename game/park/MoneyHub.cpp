/*
 * Stacks bills in a grid of cells inside a box collider and hands their worth to the player who
 * walks in. Awake has to measure the grid before any bill is placed. Bills come from MoneyManager
 * and are either set down at once by AddMoney or flown in through FlyToHub, LaunchBills and
 * FlyBill; both ways take their cell from GetNextPos. billCount stands for the worth of the whole
 * pile, while bills lists only those lying in view, so Collect spreads the worth over the shown
 * ones. The save is written in LaunchBills and BurstBill.
 */
#include "game/park/MoneyHub.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/resources/Template.h"
#include "engine/tween/Sequence.h"
#include "game/core/EventManager.h"
#include "game/core/GameConstants.h"
#include "game/core/MoneyManager.h"
#include "game/core/Profile.h"
#include "game/core/SoundManager.h"
#include "game/park/Player.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoneyHub);

namespace {

constexpr int kLayers = GameConstants::maxStackBills;
constexpr float kBillFlight = 0.5f;
constexpr float kLaunchGap = 0.1f;
constexpr int kLaunchAtOnce = 9;   // launches this large leave in one update
constexpr float kBurstSpread = 0.75f;
constexpr float kBurstSeconds = 0.2f;
constexpr float kTipDelay = 1.0f;

}  // namespace

void MoneyHub::Reflect(engine::FieldRegistrar<MoneyHub>& r) { r.Field("hubIdx", &MoneyHub::hubIdx).Field("tipNode", &MoneyHub::tipNode); }

void MoneyHub::Awake() {
    // Without a MoneyManager the bill size is zero, which fails the size check below and leaves
    // maxVisible at 0: money is still counted, but no bill is shown.
    const glm::vec3 size = MoneyManager::Instance() ? MoneyManager::Instance()->GetMoneySize() : glm::vec3(0.0f);
    // The layer height is 0.1 less than the bill's own, so stacked bills sink slightly into each
    // other.
    cellSize = {size.x, size.y - 0.1f, size.z};
    const engine::BoxCollider* box = GetObject().GetComponent<engine::BoxCollider>();
    const glm::vec3 b = box ? box->Size() : glm::vec3(0.0f);
    if (!box) engine::Log::Error("MoneyHub '{}' has no box collider", GetObject().Name());
    // Cells are addressed by their centre, counted from the pile's local origin, so the first one
    // lies half a cell in on each axis.
    firstCell = cellSize * 0.5f;
    pileExtent = {b.x, b.y * kLayers, b.z};
    nextCell = firstCell;
    // A bill without size (a missing template) would divide by zero: such a pile shows nothing.
    if (cellSize.x > 0.0f && cellSize.z > 0.0f && cellSize.y > 0.0f)
        maxVisible = kLayers * static_cast<int>(b.z / cellSize.z) * static_cast<int>(b.x / cellSize.x);
    else
        engine::Log::Error("MoneyHub '{}': the bill has no usable size", GetObject().Name());
    onStartMoneyUp = Subscription(GameEvent::StartMoneyUp, this, &MoneyHub::OnStartMoneyUp);
    onEndMoneyUp = Subscription(GameEvent::EndMoneyUp, this, &MoneyHub::OnEndMoneyUp);
}

// Fills the gate pile only; a facility's pile is filled by SetInit, once its index is known.
// AddMoney does not save, which matters here because the amount comes out of the save and would
// otherwise be counted twice.
void MoneyHub::Start() {
    if (hubIdx == gateHub)
        if (Profile* profile = Profile::Instance()) AddMoney(profile->GateMoney());
}

// FlyToHub reads the rate when it is called, so launches already under way keep the count they
// started with.
void MoneyHub::OnStartMoneyUp(GameEvent, engine::Component*, const std::any&) { bonusRate = GameConstants::moneyUpBonus; }
void MoneyHub::OnEndMoneyUp(GameEvent, engine::Component*, const std::any&) { bonusRate = 0.0f; }

int MoneyHub::SavedMoney() const {
    const Profile* profile = Profile::Instance();
    if (!profile) return 0;
    return hubIdx == gateHub ? profile->GateMoney() : profile->GetMoneyRemain(hubIdx);
}

void MoneyHub::SetSavedMoney(int value) {
    Profile* profile = Profile::Instance();
    if (!profile) return;
    if (hubIdx == gateHub)
        profile->SetGateMoney(value);
    else
        profile->SetMoneyRemain(hubIdx, value);
}

void MoneyHub::SetInit(int idx) {
    // The index has to be set first, because SavedMoney uses it to choose which saved amount to
    // read.
    hubIdx = idx;
    AddMoney(SavedMoney());
}

void MoneyHub::ParentToHub(engine::Object& bill) {
    bill.SetParent(&GetObject(), true);
    bill.SetLocalScale(glm::vec3(1.0f));
    // The glm constructor takes w first, so this is the identity rotation.
    bill.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void MoneyHub::AddBillToHub(engine::Object& bill) { bills.emplace_back(&bill); }

// Hands out the next free cell centre and moves on, along z first, then x, then up a layer. Each
// call uses up a cell. With a cell depth of 0.25 and an extent of 1.0 the centres are 0.125,
// 0.375, 0.625 and 0.875; the next, 1.125, is past the limit of 0.875 and starts a new row. That
// gives 4 per row, the same number Awake gets from the division.
glm::vec3 MoneyHub::GetNextPos() {
    const glm::vec3 at = nextCell;
    nextCell.z += cellSize.z;
    if (nextCell.z > pileExtent.z - cellSize.z / 2) {
        nextCell.z = firstCell.z;
        nextCell.x += cellSize.x;
        if (nextCell.x > pileExtent.x - cellSize.x / 2) {
            nextCell.x = firstCell.x;
            // At the top the last layer is filled again over the same cells.
            if (nextCell.y + cellSize.y <= pileExtent.y) nextCell.y += cellSize.y;
        }
    }
    return at;
}

void MoneyHub::AddMoney(int amount) {
    const int old = billCount;
    // Integer division: with bills of 5, an amount of 23 makes 4 bills.
    billCount += amount / GameConstants::billValue;
    // Only bills that still fit in view are placed. With room for 100 and 90 already counted, 30
    // more bring billCount to 120 but place 10; once the pile is full the result is zero or
    // negative and the loop does not run.
    const int place = std::min(billCount, maxVisible) - old;
    MoneyManager* money = MoneyManager::Instance();
    for (int k = 0; money && k < place; ++k) {
        engine::Object* bill = money->GetMoneyObject();
        if (!bill) return;
        ParentToHub(*bill);
        AddBillToHub(*bill);
        bill->SetLocalPosition(GetNextPos());
    }
}

void MoneyHub::FlyToHub(const glm::vec3& startPos, int count, bool isVIP, std::function<void()> callback) {
    if (count <= 0) return;
    if (isVIP) count *= GameConstants::vipBillFactor;
    // The boost applies after the VIP factor and rounds up, so even one bill gains at least one
    // more: at a rate of 0.5, 3 bills become 5. A rate of 0 adds none.
    count += static_cast<int>(std::ceil(bonusRate * static_cast<float>(count)));
    engine::Sequence launches = engine::Sequence::Create();
    // A large sale leaves in one update: one launch of them all, saved once.
    if (count < kLaunchAtOnce)
        launches.AppendCallback([this, startPos] { LaunchBills(startPos, 1); }).AppendInterval(kLaunchGap).SetLoops(count);
    else
        launches.AppendCallback([this, startPos, count] { LaunchBills(startPos, count); });
    launches.SetTarget(*this);
    launches.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void MoneyHub::LaunchBills(const glm::vec3& startPos, int count) {
    MoneyManager* money = MoneyManager::Instance();
    int launched = 0;
    for (; money && launched < count; ++launched) {
        engine::Object* bill = money->GetMoneyObject();
        if (!bill) break;
        // The count rises at launch, not on landing, so bills launched together get different
        // ordinals.
        FlyBill(*bill, startPos, ++billCount);
    }
    // Saves once for the batch and only for bills that really left; if MoneyManager runs out of
    // bills early, the rest are not paid in.
    if (launched > 0) SetSavedMoney(SavedMoney() + launched * GameConstants::billValue);
}

void MoneyHub::FlyBill(engine::Object& bill, const glm::vec3& startPos, int ordinal) {
    ParentToHub(bill);
    // The bill is already a child of the pile, so the local position read next is in the same
    // space as the cell from GetNextPos.
    bill.SetPosition(startPos);
    const glm::vec3 p = bill.LocalPosition();
    // The cell is reserved at launch, so bills in the air together do not head for the same place.
    const glm::vec3 q = GetNextPos();
    // The path's middle point lies halfway across and 2 above the higher end, which makes the bill
    // arc over the pile.
    const glm::vec3 m{(p.x + q.x) / 2, std::max(p.y, q.y) + 2.0f, (p.z + q.z) / 2};
    engine::Handle<engine::Object> flying(&bill);
    engine::Tween::LocalPath(bill, {p, m, q}, kBillFlight).SetEase(engine::Ease::Linear).OnComplete([this, flying, ordinal] {
        engine::Object* landed = flying.Get();
        if (!landed) return;
        // A bill beyond the visible limit flies like the others but is hidden on landing: with a
        // limit of 100, the 101st stays in billCount and never enters bills.
        if (ordinal > maxVisible)
            landed->SetActive(false);
        else
            AddBillToHub(*landed);
    });
}

void MoneyHub::OnTriggerEnter(engine::Collider& other) {
    Player* player = other.GetObject().GetComponent<Player>();
    // The check for an empty list also protects Collect, which divides by the number of shown
    // bills.
    if (!player || bills.empty()) return;
    Collect(*player);
}

void MoneyHub::Collect(Player& player) {
    player.RefreshMoneyCount();
    if (engine::Object* marker = tipMarker.Get()) {
        engine::Object::Destroy(marker);
        // Clearing the marker at once keeps a second pickup within the delay from posting the
        // unlock again.
        tipMarker.Reset();
        engine::Engine::Get().Calls().AfterRealSeconds(kTipDelay, [this] {
            if (Profile* profile = Profile::Instance()) profile->SetFirstTip(false);
            if (EventManager* events = EventManager::Instance())
                events->PostNotification(GameEvent::OnSlotUnlock, this, std::pair<int, int>(-1, 0));
        }, this);
    }
    std::vector<engine::Handle<engine::Object>> taken;
    // Emptying the list before the burst means that entering the trigger again finds no bills to
    // collect a second time.
    taken.swap(bills);
    const int n = static_cast<int>(taken.size());
    const int held = billCount * GameConstants::billValue;
    // Hidden bills are paid out through the shown ones: 120 bills of 5 with 100 in view make 600,
    // so each shown bill carries 6.
    const int value = held / n;
    const int remainder = held - value * n;
    billCount = 0;
    nextCell = firstCell;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX("money_explode", 1.0f);
    Player::Vibrate();
    for (int i = 0; i < n; ++i)
        if (engine::Object* bill = taken[i].Get()) BurstBill(*bill, i, player, value, i == n - 1 ? remainder : 0);
}

void MoneyHub::BurstBill(engine::Object& bill, int index, Player& player, int value, int remainder) {
    const glm::vec3 at = bill.LocalPosition();
    const glm::vec3 to{engine::Random::RangeInclusive(-kBurstSpread, pileExtent.x + kBurstSpread),
                       at.y + engine::Random::RangeInclusive(0.0f, 1.0f),
                       engine::Random::RangeInclusive(-kBurstSpread, pileExtent.z + kBurstSpread)};
    // Handles, not references, go into the callback, since the bill or the player may be gone by
    // the time it runs.
    engine::Handle<engine::Object> flying(&bill);
    engine::Handle<Player> catcher(&player);
    engine::Sequence::Create()
        .Append(engine::Tween::LocalMove(bill, to, kBurstSeconds).SetEase(engine::Ease::OutCubic))
        .Join(engine::Tween::LocalRotate(bill, Player::RandomTumble(), kBurstSeconds).SetEase(engine::Ease::Linear))
        .AppendInterval(GameConstants::BurstDelay(index))
        .AppendCallback([this, flying, catcher, value, remainder] {
            engine::Object* landed = flying.Get();
            Player* avatar = catcher.Get();
            // If either is gone, the save is left alone and this bill's share stays in it.
            if (!landed || !avatar) return;
            // The pile gives up the bill's worth in the same frame as the player gains it.
            SetSavedMoney(std::max(0, SavedMoney() - value - remainder));
            avatar->FlyToBody(*landed, value);
        });
}

void MoneyHub::ShowTip() {
    engine::Object* node = tipNode.Get();
    if (!node) {
        engine::Log::Error("MoneyHub '{}' has no tip node", GetObject().Name());
        return;
    }
    // One marker, however often the tip is asked for while it shows.
    if (!tipMarker) {
        auto marker = engine::Resources::Load<engine::Template>(tipPath);
        if (marker) tipMarker = marker->Instantiate(node);
    }
    // Centred over the pile and half a unit above the layer now being filled, so a repeated call
    // moves the marker up with the pile.
    node->SetLocalPosition({pileExtent.x * 0.5f, nextCell.y + 0.5f, pileExtent.z * 0.5f});
    node->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace game
