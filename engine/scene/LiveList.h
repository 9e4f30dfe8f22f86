#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// The live members of one kind of component, for a subsystem that steps them every frame. Members
// join when enabled and leave when disabled (which every destruction passes through); each keeps its
// own slot so that leaving costs no search. Order is not kept.
template <class T>
class LiveList {
public:
    void Add(T* member, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.emplace_back(member, &slot);
    }
    void Remove(int& slot) {
        if (slot < 0) return;
        items_[slot] = items_.back();
        *items_[slot].second = slot;
        items_.pop_back();
        slot = -1;
    }
    std::size_t Size() const { return items_.size(); }
    T& operator[](std::size_t i) const { return *items_[i].first; }

private:
    std::vector<std::pair<T*, int*>> items_;
};

}  // namespace engine
