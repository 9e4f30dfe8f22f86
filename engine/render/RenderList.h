#pragma once
#include <vector>

namespace engine {

// The live components of one kind that the frontend draws, kept up to date by their enable and disable
// hooks so that drawing a frame never searches the scene. Each member keeps its own slot index, which
// makes removal constant time; the order is not meaningful.
template <class T>
class RenderList {
public:
    const std::vector<T*>& Items() const { return items_; }
    bool Empty() const { return items_.empty(); }

    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }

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
