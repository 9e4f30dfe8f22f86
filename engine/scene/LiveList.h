#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// The live members of one kind of component, for a subsystem that steps or draws them every frame
// without searching the scene. Members join when enabled and leave when disabled (which every
// destruction passes through); each keeps its own slot index, which makes leaving constant time.
// The order is not meaningful.
template <class T>
class LiveList {
public:
    const std::vector<T*>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }

    // The last member takes the leaver's place: a walk from the back may remove the member it is on.
    void Remove(int& slot) {
        if (slot < 0) return;
        const auto index = static_cast<std::size_t>(slot);
        items_[index] = items_.back();
        slots_[index] = slots_.back();
        *slots_[index] = slot;
        items_.pop_back();
        slots_.pop_back();
        slot = -1;
    }

private:
    std::vector<T*> items_;
    std::vector<int*> slots_;
};

}  // namespace engine
