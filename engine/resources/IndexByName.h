#pragma once
#include <string_view>
#include <type_traits>

namespace engine {

// Index of the first entry named `name` in a record's list (entries with a `name` member, or names
// themselves), or -1. Records hold a handful of entries, so a walk beats a map.
template <class Items>
int IndexByName(const Items& items, std::string_view name) {
    int i = 0;
    for (const auto& item : items) {
        if constexpr (std::is_convertible_v<decltype(item), std::string_view>) {
            if (item == name) return i;
        } else {
            if (item.name == name) return i;
        }
        ++i;
    }
    return -1;
}

}  // namespace engine
