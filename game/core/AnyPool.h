#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What every pool has whatever its element type: a name, a created count and a change notification.
class AnyPool {
public:
    using Subscriber = std::function<void(const std::string& name, int created, int queued)>;

    virtual ~AnyPool() = default;

    std::string Name;

    int CreatedCount() const { return createdCount; }
    // A different value is stored and reported to the subscribers.
    void SetCreatedCount(int value);
    virtual int QueuedCount() const = 0;

    // Safe from any thread: the subscriber list is swapped in whole.
    void Subscribe(Subscriber subscriber);

protected:
    void Notify(int created, int queued) const;
    bool HasSubscribers() const;

private:
    using SubscriberList = std::vector<Subscriber>;
    int createdCount = 0;
    std::atomic<std::shared_ptr<const SubscriberList>> subscribers;
};

}  // namespace game
