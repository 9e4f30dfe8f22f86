/*
 * Keeps the list of free seats and takes a tourist through a ride, from booking to leaving. Awake
 * counts the facility in with the game manager, and the game start event then sets up queues,
 * seats and money pile. A seat's index leaves freeSeats in BookSeat, travels in the tourist's
 * seatIdx to PlayGame and returns to the list in EndRide, so a seat is either free or held by one
 * rider.
 */
#include "game/park/Facility.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/platform/Random.h"
#include "engine/scene/Object.h"
#include "engine/time/DelayedCalls.h"
#include "game/core/EffectManager.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/park/MoneyHub.h"
#include "game/park/SlotQuene.h"
#include "game/park/Tourist.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Facility);

void Facility::Awake() {
    // The listener goes first: the registration that completes the park posts the game start at once.
    onGameStart = Subscription(GameEvent::OnGameStart, this, &Facility::OnGameStart);
    if (GameManager* gm = GameManager::Instance()) gm->SetFacilityCount(gm->FacilityCount() + 1);
}

void Facility::OnGameStart(GameEvent, engine::Component*, const std::any&) {
    FacilityInit();
}

void Facility::FacilityInit() {
    for (std::size_t i = 0; i < slotQuenes.size(); ++i)
        if (SlotQuene* slot = slotQuenes[i].Get()) slot->Init(*this, static_cast<int>(i));
    // Appends without clearing, so this must run once per facility: a second run would list each
    // seat twice and let two tourists book the same one.
    for (int i = 0; i < static_cast<int>(seats.size()); ++i) freeSeats.push_back(i);
    if (MoneyHub* pile = moneyHub.Get()) pile->SetInit(facilityIdx);
}

bool Facility::CheckAllow() {
    if (!freeSeats.empty()) return true;
    // With no seat free, the answer is still yes for a facility whose index is not listed in
    // seatRequired.
    return std::find(seatRequired.begin(), seatRequired.end(), facilityIdx) == seatRequired.end();
}

void Facility::GiveItem(Tourist&) {}
void Facility::UnCheckStore() {}
void Facility::CheckStore() {}

void Facility::BookSeat(Tourist& tourist) {
    if (seats.empty() || freeSeats.empty()) {
        // -1 marks a tourist without a seat; PlayGame then sends it straight to the exit.
        tourist.seatIdx = -1;
        return;
    }
    const int k = engine::Random::RangeInclusive(0, static_cast<int>(freeSeats.size()) - 1);
    tourist.seatIdx = freeSeats[static_cast<std::size_t>(k)];
    freeSeats.erase(freeSeats.begin() + k);
}

void Facility::PlayGame(Tourist& tourist) {
    engine::Object* exit = exitNode.Get();
    const glm::vec3 exitAt = exit ? exit->Position() : GetObject().Position();
    const int seat = tourist.seatIdx;
    engine::Object* seatNode = seat >= 0 && seat < static_cast<int>(seats.size()) ? seats[static_cast<std::size_t>(seat)].Get() : nullptr;
    if (!seatNode) {
        tourist.SetEndState(exitAt);
        return;
    }
    tourist.SetPlayState(seatNode);
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlayEffect(fmt::format("happy{}", engine::Random::RangeInclusive(1, 7)), &GetObject(),
                            seatNode->Position() + glm::vec3(0.0f, 6.0f, 0.0f) - GetObject().Position(), true, 0.0f);
    // facilityIdx must be a valid index into playSeconds. A base of 10 gives a ride of 10 to 12
    // seconds.
    const float base = GameConstants::playSeconds[static_cast<std::size_t>(facilityIdx)];
    const float rideSeconds = engine::Random::RangeInclusive(base, base + 2.0f);
    // The tourist may be gone when the call fires, so it is held by handle and the seat number is
    // copied beside it.
    engine::Engine::Get().Calls().AfterRealSeconds(
        rideSeconds, [this, rider = engine::Handle<Tourist>(&tourist), seat] { EndRide(rider, seat); }, this);
}

void Facility::EndRide(engine::Handle<Tourist> rider, int seat) {
    if (Tourist* t = rider.Get()) {
        engine::Object* exit = exitNode.Get();
        t->SetEndState(exit ? exit->Position() : GetObject().Position());
    }
    // Given back even when the rider no longer exists, or the seat would stay taken for good.
    freeSeats.push_back(seat);
    // Goes on only when the list went from empty to one seat, the moment a full facility opens up
    // again. The queues are then asked in order, up to the first whose CheckPassWait returns true,
    // as there is just one seat to give.
    if (freeSeats.size() != 1) return;
    for (auto& slot : slotQuenes)
        if (SlotQuene* s = slot.Get(); s && s->CheckPassWait()) break;
}

}  // namespace game
