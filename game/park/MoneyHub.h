#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/resources/Reflect.h"
#include "game/core/Subscription.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace game {

class Player;

// A pile of bills on the ground: ticket money flies into it, and the avatar walking in collects it.
// The money lying in it is saved per pile (the gate's as GateMoney, a facility's as its money remain):
// each bill adds its 5 as it is launched and takes them away as it is credited to the player, so a quit
// at any moment neither loses nor doubles money.
class MoneyHub : public engine::Component {
public:
    static constexpr const char* tipPath = "Prefabs/Misc/tip";
    static constexpr int gateHub = -1;

    int hubIdx = gateHub;
    engine::Handle<engine::Object> tipNode;

    static void Reflect(engine::FieldRegistrar<MoneyHub>& r);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetInit(int idx);
    // Puts amount / 5 bills into the pile at once, without flight and without saving.
    void AddMoney(int amount);
    // Launches count bills (x20 for a VIP, more during the money boost) from a world position into the
    // pile, then runs the callback once the last has left. A count of 0 or less does nothing.
    void FlyToHub(const glm::vec3& startPos, int count, bool isVIP, std::function<void()> callback);
    glm::vec3 GetNextPos();
    void ShowTip();
    void ParentToHub(engine::Object& bill);
    void AddBillToHub(engine::Object& bill);
    void OnStartMoneyUp(GameEvent id, engine::Component* sender, const std::any& payload);
    void OnEndMoneyUp(GameEvent id, engine::Component* sender, const std::any& payload);

    int BillCount() const { return billCount; }
    int MaxVisible() const { return maxVisible; }
    int ShownBills() const { return static_cast<int>(bills.size()); }
    float BonusRate() const { return bonusRate; }
    engine::Object* TipMarker() const { return tipMarker.Get(); }
    // The money this pile holds in the save.
    int SavedMoney() const;

private:
    void SetSavedMoney(int value);
    void LaunchBills(const glm::vec3& startPos, int count);
    void FlyBill(engine::Object& bill, const glm::vec3& startPos, int ordinal);
    void Collect(Player& player);
    void BurstBill(engine::Object& bill, int index, Player& player, int value, int remainder);

    glm::vec3 cellSize{0.0f};
    glm::vec3 pileExtent{0.0f};
    glm::vec3 firstCell{0.0f};
    glm::vec3 nextCell{0.0f};
    std::vector<engine::Handle<engine::Object>> bills;
    int billCount = 0;
    int maxVisible = 0;
    engine::Handle<engine::Object> tipMarker;
    float bonusRate = 0.0f;
    Subscription onStartMoneyUp;
    Subscription onEndMoneyUp;
};

}  // namespace game
