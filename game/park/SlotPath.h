#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"

namespace game {

class Facility;
class MoneyHub;
class Tourist;

// A place tourists are sent to. A service path (one slot of a facility) has queue points, head first,
// and serves its head while a checker stands on the slot's pad; the park's own paths have none and
// take every tourist at a spot near the path.
class SlotPath : public engine::Component {
public:
    static constexpr float moveUpDelay = 0.5f;  // unscaled seconds between two tourists moving up

    template <class C>
    static void Reflect(engine::FieldRegistrar<C>& r) {
        r.Field("typeIdx", &SlotPath::typeIdx)
            .Field("stopRadius", &SlotPath::stopRadius)
            .Field("standRadius", &SlotPath::standRadius);
    }

    void SetType(Facility* owner, engine::Object* padNode);
    void SetPath(Tourist& tourist);
    bool CheckQueneWait() const;
    void StartPass();
    void StopPass();
    bool CheckPassWait();
    bool GetNextQueneAction(int index, Tourist* tourist);
    virtual void SetSound(int count);
    void ServeTourist(Tourist& tourist);
    void OnServed();
    void AdvanceQueue(int index);

    bool HasQueuePoints() const { return !queuePoints.empty(); }
    // A serve has been paid for and waits for its money to be launched.
    bool IsServing() const { return serving; }

    int typeIdx = 0;
    int facilityIdx = 0;
    engine::Handle<engine::Object> triggerNode;
    engine::Handle<engine::Object> checkPerson;
    engine::Handle<Facility> facility;
    float stopRadius = 2.0f;
    float standRadius = 3.0f;
    bool isPassing = false;
    engine::Handle<MoneyHub> moneyHub;
    std::vector<engine::Handle<engine::Object>> queuePoints;
    std::vector<engine::Handle<Tourist>> queue;

private:
    enum class Checker : std::uint8_t { Other, Player, Conductor };

    void HandServe(Tourist& tourist);

    // The serve in flight: one at a time, so a head whose money is still flying is not served again.
    bool serving = false;
    engine::Handle<Tourist> servedTourist;
    Checker servedBy = Checker::Other;
};

}  // namespace game
