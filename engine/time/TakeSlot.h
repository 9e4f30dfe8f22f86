#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A slot of a table that keeps freed slots for reuse (timers, routines, tweens): a freed one if
// there is one, else a new one at the end.
template <class T>
std::uint32_t TakeSlot(std::vector<T>& slots, std::vector<std::uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        const std::uint32_t slot = freeSlots.back();
        freeSlots.pop_back();
        return slot;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace engine
