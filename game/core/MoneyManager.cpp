/*
 * Recycles bills through a smallest-first queue of indices into moneyObjects. Hiding a bill queues
 * its index through Released; GetMoneyObject pops indices until one names an inactive bill that
 * still exists, and otherwise instantiates the template.
 */
#include "game/core/MoneyManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Template.h"
#include "game/core/MoneyBill.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoneyManager);

void MoneyManager::Awake() { moneyTemplate = engine::Resources::Load<engine::Template>(templatePath); }

engine::Object* MoneyManager::GetMoneyObject() {
    while (!released.empty()) {
        const int index = released.top();
        released.pop();
        // An index queued after Clear can lie beyond the emptied list, hence the bounds check.
        engine::Object* bill = index < static_cast<int>(moneyObjects.size()) ? moneyObjects[index].Get() : nullptr;
        // A bill hidden twice is queued twice; once the first entry reactivates it, the second
        // fails this test.
        if (bill && !bill->ActiveSelf()) {
            bill->SetActive(true);
            return bill;
        }
    }
    if (!moneyTemplate) return nullptr;  // the missing template was logged at load
    engine::Object* bill = moneyTemplate->Instantiate();
    if (!bill) return nullptr;
    // Read before the bill is appended, so the size equals its future place: the first bill gets
    // 0.
    bill->AddComponent<MoneyBill>()->index = static_cast<int>(moneyObjects.size());
    moneyObjects.emplace_back(bill);
    return bill;
}

void MoneyManager::Released(int index) { released.push(index); }

glm::vec3 MoneyManager::GetMoneySize() const {
    if (!moneyTemplate || !moneyTemplate->Prototype()) return glm::vec3(0.0f);
    const auto* renderer = moneyTemplate->Prototype()->GetComponentInChildren<engine::MeshRenderer>(true);
    return renderer ? renderer->WorldBounds().Size() : glm::vec3(0.0f);
}

void MoneyManager::Clear() {
    moneyObjects.clear();
    released = {};
}

}  // namespace game
