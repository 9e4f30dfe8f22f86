#pragma once
#include <functional>
#include <vector>

namespace engine {

// The listeners of a button's click, run in the order they were added.
class ClickEvent {
public:
    // Returns an id for RemoveListener.
    int AddListener(std::function<void()> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    // Runs every listener present when the click began; one may add or remove listeners.
    void Invoke();

private:
    struct Listener {
        int id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
