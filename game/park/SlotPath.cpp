/*
 * Keeps a line of tourists in front of a service pad and serves the one at its head. On a path
 * with queue points, queue and queuePoints run in parallel, index 0 is the head, and an empty
 * handle marks a free place. A tourist joins at the last point and moves up through AdvanceQueue
 * and GetNextQueneAction, which call each other with a delay between moves. ServeTourist starts a
 * serve, OnServed finishes it once the money has been launched, and the serving flag keeps a
 * second one from starting between them.
 */
#include "game/park/SlotPath.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/time/DelayedCalls.h"
#include "engine/Engine.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UserSettings.h"
#include "game/park/Facility.h"
#include "game/park/MoneyHub.h"
#include "game/park/Park.h"
#include "game/park/Player.h"
#include "game/park/Tourist.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SlotPath);

// Takes the child nodes in order as queue points and gives each an empty place. It clears the
// queue, so it has to run before tourists are sent here.
void SlotPath::SetType(Facility* owner, engine::Object* padNode) {
    engine::Object& self = GetObject();
    queuePoints.clear();
    queue.clear();
    for (int i = 0; i < self.ChildCount(); ++i) {
        queuePoints.emplace_back(self.Child(i));
        queue.emplace_back();
    }
    facility = owner;
    facilityIdx = owner ? owner->facilityIdx : 0;
    // Facility 0 gives type 1, facility 3 gives type 4 and others give type 2. Without an owner
    // the index is 0, so the type is 1.
    typeIdx = facilityIdx == 0 ? 1 : facilityIdx == 3 ? 4 : 2;
    triggerNode = padNode;
    stopRadius = 0.1f;
    moneyHub = owner ? owner->moneyHub.Get() : nullptr;
}

// Takes the last place without looking whether it is occupied; CheckQueneWait tells if it is free.
// With four points the tourist gets index 3. A path without points gives a random spot and index
// -1, which the tourist treats as walking instead of queueing.
void SlotPath::SetPath(Tourist& tourist) {
    const int n = static_cast<int>(queuePoints.size());
    if (n > 0) {
        engine::Object* last = queuePoints[n - 1].Get();
        tourist.SetAction(last ? last->Position() : GetObject().Position(), n - 1);
        queue[n - 1] = &tourist;
        return;
    }
    const glm::vec3 spot = GetObject().Position() + glm::vec3(engine::Random::RangeInclusive(-standRadius, standRadius), 0.0f,
                                                              engine::Random::RangeInclusive(-standRadius, standRadius));
    tourist.SetAction(spot, -1);
    queue.emplace_back(&tourist);
    SetSound(static_cast<int>(queue.size()));
}

// Only the last place counts, since tourists join there; gaps nearer the head make no difference.
bool SlotPath::CheckQueneWait() const {
    return queue.empty() || queuePoints.empty() || !queue.back();
}

// Serves at once if the tourist is standing; otherwise the call waits in the tourist until it
// arrives.
void SlotPath::HandServe(Tourist& tourist) {
    tourist.GetNextAction([this](Tourist& t) { ServeTourist(t); });
}

void SlotPath::StartPass() {
    // Must be set before the head is handed over, because a standing head is served within that
    // call and ServeTourist gives up while isPassing is false.
    isPassing = true;
    if (!queue.empty() && !queuePoints.empty())
        if (Tourist* head = queue[0].Get()) HandServe(*head);
    if (Facility* owner = facility.Get()) owner->CheckStore();
}

// Does not cancel a serve in progress: OnServed does not look at isPassing and still finishes it.
void SlotPath::StopPass() {
    isPassing = false;
    if (Facility* owner = facility.Get()) owner->UnCheckStore();
}

void SlotPath::ServeTourist(Tourist& tourist) {
    // The head stands facing the pad whatever comes of this attempt.
    tourist.Stop();
    Facility* owner = facility.Get();
    if (!isPassing || serving || !owner) return;
    // A refusal leaves the head in its place, so StartPass or CheckPassWait can try it again
    // later.
    if (!owner->CheckAllow()) {
        owner->CheckStore();
        return;
    }
    engine::Object* checker = checkPerson.Get();
    // Noted now because checkPerson may be cleared before the money is launched, and OnServed
    // still has to know who did the check.
    servedBy = !checker                               ? Checker::Other
               : checker->CompareTag("Player")        ? Checker::Player
               : checker->CompareTag("Conductor")     ? Checker::Conductor
                                                      : Checker::Other;
    if (servedBy == Checker::Player) {
        if (Player* avatar = checker->GetComponent<Player>()) avatar->CheckPass(tourist.GetObject());
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySFX("cut_ticket", 0.8f);
        if (UserSettings* settings = UserSettings::Instance(); settings && settings->VibrationOn())
            engine::Services::Haptics().PlayEmphasis(1.0f, 0.5f);
    }
    owner->BookSeat(tourist);
    // Set before the money starts, since OnServed ignores a call made while this is false,
    // including the direct call below.
    serving = true;
    servedTourist = &tourist;
    const int bills = GameConstants::ticketBills[static_cast<std::size_t>(facilityIdx)];
    if (MoneyHub* pile = moneyHub.Get()) {
        pile->FlyToHub(tourist.GetObject().Position() + glm::vec3(0.0f, 2.0f, 0.0f), bills, tourist.isVIP,
                       [this] { OnServed(); });
    } else {
        OnServed();
    }
}

// The tourist gets its item and its next target first, then the head place is freed and the line
// moves up. If the tourist no longer exists, the line still advances.
void SlotPath::OnServed() {
    if (!serving) return;
    serving = false;
    if (Tourist* t = servedTourist.Get()) {
        if (Facility* owner = facility.Get()) owner->GiveItem(*t);
        t->GetNextSlot();
    }
    servedTourist.Reset();
    if (!queue.empty()) queue[0].Reset();
    AdvanceQueue(1);
    // The avatar's check ends even when it stepped off while the money flew.
    if (servedBy == Checker::Player)
        if (GameManager* gm = GameManager::Instance(); gm && gm->Player()) gm->Player()->FinishCheck();
}

// Finds the first tourist at place n or behind it and lets it move up after the delay. With place
// 1 empty and place 2 taken, n = 1 picks place 2. When nobody is left from n on, the park is asked
// for more tourists.
void SlotPath::AdvanceQueue(int n) {
    const int count = static_cast<int>(queue.size());
    if (n < 1 || n > count) return;
    int k = n;
    while (k < count && !queue[k]) ++k;
    if (k == count) {
        if (Park* park = Park::Current()) park->CallToQuene(this);
        return;
    }
    // A tourist still walking is left alone; on arrival it calls GetNextQueneAction itself.
    if (!queue[k]->CheckStop()) return;
    // The place is read again when the delay ends. If it is empty by then, GetNextQueneAction gets
    // null and carries on with the place behind it.
    engine::Engine::Get().Calls().AfterRealSeconds(
        moveUpDelay, [this, k] { GetNextQueneAction(k, queue[k].Get()); }, this);
}

// Returns true when the tourist was given something to do; on false, Tourist::Arrive makes it
// stand still. The head is handed over for serving, anyone else moves up if there is room.
bool SlotPath::GetNextQueneAction(int i, Tourist* t) {
    if (!t) {
        AdvanceQueue(i + 1);
        return false;
    }
    if (i < 0 || i >= static_cast<int>(queue.size())) return false;
    if (i == 0) {
        HandServe(*t);
        return true;
    }
    // Goes forward over free places only, so nobody is overtaken. From place 2, with 0 and 1 free,
    // it reaches 0; with only 1 free it reaches 1; with 1 taken it stays.
    int j = i;
    while (j - 1 >= 0 && !queue[j - 1]) --j;
    if (j == i) return false;
    t->GetNextQuene(queuePoints[j].Get(), j);
    queue[j] = t;
    queue[i].Reset();
    AdvanceQueue(i + 1);
    return true;
}

// Tries again with a waiting head, provided a checker is present, no serve is running and the head
// has no seat yet. True means the head was handed over, not that it was served.
bool SlotPath::CheckPassWait() {
    if (!checkPerson || queue.empty() || queuePoints.empty() || serving) return false;
    Tourist* head = queue[0].Get();
    if (!head || head->seatIdx >= 0) return false;
    HandServe(*head);
    return true;
}

void SlotPath::SetSound(int) {}

}  // namespace game
