#include "engine/ui/ClickEvent.h"

#include <algorithm>

namespace engine {

int ClickEvent::AddListener(std::function<void()> listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void ClickEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void ClickEvent::Invoke() {
    // A copy: a listener may change the list, or destroy the button that owns it.
    const auto listeners = listeners_;
    for (const auto& l : listeners) l.call();
}

}  // namespace engine
