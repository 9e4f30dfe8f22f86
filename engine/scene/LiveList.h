#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// How a member leaves a live list: Any moves the last member into its place (the order is lost); Kept
// leaves a hole (null) that Compact() closes later, so members stay in the order they joined.
enum class LiveOrder { Any, Kept };

// The live members of one kind of component, for a subsystem (or the world's per-frame hooks) that
// steps or draws them every frame without searching the scene. Members join when enabled and leave
// when disabled (which every destruction passes through); each keeps its own slot index, which makes
// leaving constant time.
template <class T, LiveOrder Order = LiveOrder::Any>
class LiveList {
public:
    // With LiveOrder::Kept, members that left read null until Compact().
    const std::vector<T*>& Items() const { return items_; }
    std::size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

    void Add(T* item, int& slot) {
        if (slot >= 0) return;
        slot = static_cast<int>(items_.size());
        items_.push_back(item);
        slots_.push_back(&slot);
    }

    // Any: the last member takes the leaver's place, so a walk from the back may remove the member it
    // is on. Kept: the place stays empty, so a walk from the front may remove any member.
    void Remove(int& slot) {
        if (slot < 0) return;
        const auto index = static_cast<std::size_t>(slot);
        if constexpr (Order == LiveOrder::Kept) {
            items_[index] = nullptr;
            slots_[index] = nullptr;
            holes_ = true;
            slot = -1;
            return;
        }
        items_[index] = items_.back();
        slots_[index] = slots_.back();
        *slots_[index] = slot;
        items_.pop_back();
        slots_.pop_back();
        slot = -1;
    }

    // Closes the holes left by members that went, keeping the order (LiveOrder::Kept).
    void Compact()
        requires(Order == LiveOrder::Kept)
    {
        if (!holes_) return;
        std::size_t out = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!items_[i]) continue;
            items_[out] = items_[i];
            slots_[out] = slots_[i];
            *slots_[out] = static_cast<int>(out);
            ++out;
        }
        items_.resize(out);
        slots_.resize(out);
        holes_ = false;
    }

private:
    std::vector<T*> items_;
    std::vector<int*> slots_;
    bool holes_ = false;
};

}  // namespace engine
