/*
 * Returns the bill's index to the pool whenever it is disabled.
 */
#include "game/core/MoneyBill.h"

#include "game/core/MoneyManager.h"

namespace game {

void MoneyBill::OnDisable() {
    if (MoneyManager* pool = MoneyManager::Instance()) pool->Released(index);
}

}  // namespace game
