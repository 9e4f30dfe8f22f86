#pragma once
#include <any>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "game/core/GameEvent.h"
#include "game/core/Subscription.h"

namespace game {

class MoneyHub;
class SlotQuene;
class Tourist;

// One attraction: the entry gate, the balloon store or a ride. It owns its service slots, its money
// pile and its seats, tells the serving code whether the head may be served, and runs the ride.
class Facility : public engine::Component {
public:
    template <class C>
    static void Reflect(engine::FieldRegistrar<C>& r) {
        r.Field("facilityIdx", &Facility::facilityIdx)
            .Field("enterNode", &Facility::enterNode)
            .Field("exitNode", &Facility::exitNode)
            .Field("moneyHub", &Facility::moneyHub)
            .Field("seats", &Facility::seats)
            .Field("slotQuenes", &Facility::slotQuenes);
    }

    void Awake() override;
    void OnGameStart(GameEvent id, engine::Component* sender, const std::any& payload);

    virtual void FacilityInit();
    virtual bool CheckAllow();
    virtual void GiveItem(Tourist& tourist);
    virtual void UnCheckStore();
    virtual void CheckStore();
    void BookSeat(Tourist& tourist);
    void PlayGame(Tourist& tourist);

    const std::vector<int>& FreeSeats() const { return freeSeats; }

    int facilityIdx = 0;
    engine::Handle<engine::Object> enterNode;
    engine::Handle<engine::Object> exitNode;
    engine::Handle<MoneyHub> moneyHub;
    std::vector<engine::Handle<engine::Object>> seats;
    std::vector<engine::Handle<SlotQuene>> slotQuenes;
    std::vector<int> freeSeats;
    std::vector<int> seatRequired{1, 2, 4};  // facilities whose queue waits while no seat is free

private:
    void EndRide(engine::Handle<Tourist> tourist, int seat);

    Subscription onGameStart;
};

}  // namespace game
