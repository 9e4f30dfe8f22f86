/*
 * Pins down how the event bus walks its listeners, including when a listener changes the bus in
 * the middle of a walk. Each Ear appends its name to the list owned by the fixture, so comparing
 * that list with an expected sequence checks order, repeats and omissions at once. An Ear can also
 * run a function while it is being called, which is how the tests remove, add, clear or throw from
 * inside PostNotification.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineFixture.h"
#include "game/core/EventManager.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// A listener that records its calls and can change the bus from inside a walk.
class Ear : public engine::Component {
public:
    // Points to the fixture's list, shared by the ears of a test. It must be set before the ear is
    // registered, as Hear does not check it for null.
    Calls* calls = nullptr;
    std::string name;
    std::function<void()> during;
    void Hear(GameEvent, engine::Component*, const std::any&) {
        // Recorded before the extra action runs, so a listener that throws or removes itself still
        // shows up as called.
        calls->push_back(name);
        if (during) during();
    }
    void Other(GameEvent, engine::Component*, const std::any&) { calls->push_back(name + ".other"); }
    // Builds a new Listener each time; removal still works because listeners compare by object and
    // method.
    Listener AsListener() { return Listener(this, &Ear::Hear); }
};

class EventBus : public engine::testing::EngineFixture {
protected:
    Ear* MakeEar(std::string name) {
        Ear* ear = Make(name)->AddComponent<Ear>();
        ear->calls = &calls;
        ear->name = std::move(name);
        return ear;
    }
    EventManager& bus() { return *EventManager::Instance(); }
    Calls calls;
};

TEST_F(EventBus, PostingAnIdNobodyListensToDoesNothing) {
    bus().PostNotification(GameEvent::OnMoneyChange, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, ListenersRunInOrderAndADuplicateRunsTwiceUntilOneRemoveTakesTheFirst) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    bus().AddListener(GameEvent::OnSlotUnlock, a->AsListener());
    bus().AddListener(GameEvent::OnSlotUnlock, b->AsListener());
    bus().AddListener(GameEvent::OnSlotUnlock, a->AsListener());
    bus().PostNotification(GameEvent::OnSlotUnlock, nullptr);
    EXPECT_EQ(calls, (Calls{"a", "b", "a"}));

    calls.clear();
    // One removal takes only the first match: a, b, a becomes b, a.
    bus().RemoveEvent(GameEvent::OnSlotUnlock, a->AsListener());
    bus().PostNotification(GameEvent::OnSlotUnlock, nullptr);
    EXPECT_EQ(calls, (Calls{"b", "a"}));
}

TEST_F(EventBus, ListenersAreEqualOnlyForTheSameObjectAndMethod) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    bus().AddListener(GameEvent::OnGameStart, a->AsListener());
    // None of these three removals may match: the first has another object, the second another
    // method, the third another id.
    bus().RemoveEvent(GameEvent::OnGameStart, b->AsListener());
    bus().RemoveEvent(GameEvent::OnGameStart, Listener(a, &Ear::Other));
    bus().RemoveEvent(GameEvent::OnMoneyChange, a->AsListener());
    bus().PostNotification(GameEvent::OnGameStart, nullptr);
    EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(EventBus, AListenerRemovedDuringAWalkMakesTheWalkSkipTheNextOne) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    Ear* c = MakeEar("c");
    // The walk goes by position. When a leaves position 0, b slides into it while the walk moves
    // on to position 1, where c now stands, so b is missed this time.
    a->during = [&] { bus().RemoveEvent(GameEvent::OnStaffHire, a->AsListener()); };
    for (Ear* e : {a, b, c}) bus().AddListener(GameEvent::OnStaffHire, e->AsListener());
    bus().PostNotification(GameEvent::OnStaffHire, nullptr);
    EXPECT_EQ(calls, (Calls{"a", "c"}));

    calls.clear();
    bus().PostNotification(GameEvent::OnStaffHire, nullptr);
    // The second post finds b and c in a settled list, so b was skipped for one walk and not lost.
    EXPECT_EQ(calls, (Calls{"b", "c"}));
}

TEST_F(EventBus, AListenerAddedDuringAWalkIsCalledInTheSameWalk) {
    Ear* a = MakeEar("a");
    Ear* late = MakeEar("late");
    bool added = false;
    // Keeps late from being added once more should a be heard again.
    a->during = [&] {
        if (added) return;
        added = true;
        bus().AddListener(GameEvent::StartSpeedUp, late->AsListener());
    };
    bus().AddListener(GameEvent::StartSpeedUp, a->AsListener());
    bus().PostNotification(GameEvent::StartSpeedUp, nullptr);
    EXPECT_EQ(calls, (Calls{"a", "late"}));
}

TEST_F(EventBus, AThrowingListenerEndsTheWalk) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    a->during = [] { throw std::runtime_error("boom"); };
    bus().AddListener(GameEvent::EndSpeedUp, a->AsListener());
    bus().AddListener(GameEvent::EndSpeedUp, b->AsListener());
    // The exception passes out through PostNotification to the poster, and b is not reached.
    EXPECT_THROW(bus().PostNotification(GameEvent::EndSpeedUp, nullptr), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(EventBus, ClearDuringAWalkLetsThatWalkFinishAndLeavesNobodyForTheNext) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    // Unlike removing a single listener, clearing does not disturb the walk in progress: b is
    // still called, and the next post finds nobody.
    a->during = [&] { bus().Clear(); };
    bus().AddListener(GameEvent::OnGameStart, a->AsListener());
    bus().AddListener(GameEvent::OnGameStart, b->AsListener());
    bus().PostNotification(GameEvent::OnGameStart, nullptr);
    EXPECT_EQ(calls, (Calls{"a", "b"}));
    calls.clear();
    bus().PostNotification(GameEvent::OnGameStart, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventBus, SenderAndPayloadReachTheListener) {
    struct Reader : engine::Component {
        engine::Component* sender = nullptr;
        std::pair<int, int> slot{};
        void Hear(GameEvent, engine::Component* s, const std::any& payload) {
            sender = s;
            // any_cast throws unless the stored type is exactly this pair, so poster and listener
            // must agree on it. The pair{-1, 0} posted below is deduced as a pair of ints and
            // fits.
            slot = std::any_cast<std::pair<int, int>>(payload);
        }
    };
    Reader* r = Make("r")->AddComponent<Reader>();
    bus().AddListener(GameEvent::OnSlotUnlock, Listener(r, &Reader::Hear));
    bus().PostNotification(GameEvent::OnSlotUnlock, r, std::pair{-1, 0});
    EXPECT_EQ(r->sender, r);
    EXPECT_EQ(r->slot, (std::pair{-1, 0}));
}

TEST_F(EventBus, AListenerWhoseObjectWasDestroyedIsSkippedNotCalled) {
    Ear* gone = MakeEar("gone");
    Ear* b = MakeEar("b");
    bus().AddListener(GameEvent::OnMoneyChange, gone->AsListener());
    bus().AddListener(GameEvent::OnMoneyChange, b->AsListener());
    engine::Object::Destroy(&gone->GetObject());
    // Gives the destruction a frame to take effect before the post; the listener was never removed
    // from the bus.
    Step();
    bus().PostNotification(GameEvent::OnMoneyChange, nullptr);
    EXPECT_EQ(calls, (Calls{"b"}));
}

TEST_F(EventBus, RemoveRedundanciesKeepsNonEmptyListsInOrderAndDropsEmptyOnes) {
    Ear* a = MakeEar("a");
    Ear* b = MakeEar("b");
    bus().AddListener(GameEvent::OnPeopleChange, a->AsListener());
    bus().AddListener(GameEvent::OnPeopleChange, b->AsListener());
    bus().AddListener(GameEvent::EndMoneyUp, a->AsListener());
    // Leaves this id with an empty list, the case the cleanup is meant to drop. Posting to it
    // afterwards must still do nothing.
    bus().RemoveEvent(GameEvent::EndMoneyUp, a->AsListener());
    bus().RemoveRedundancies();
    bus().PostNotification(GameEvent::OnPeopleChange, nullptr);
    bus().PostNotification(GameEvent::EndMoneyUp, nullptr);
    EXPECT_EQ(calls, (Calls{"a", "b"}));
}

TEST_F(EventBus, RemovingAWholeIdDropsOnlyThatId) {
    Ear* a = MakeEar("a");
    bus().AddListener(GameEvent::StartMoneyUp, a->AsListener());
    bus().AddListener(GameEvent::EndMoneyUp, a->AsListener());
    // Without a listener argument, the removal covers everyone registered for the id.
    bus().RemoveEvent(GameEvent::StartMoneyUp);
    bus().PostNotification(GameEvent::StartMoneyUp, nullptr);
    bus().PostNotification(GameEvent::EndMoneyUp, nullptr);
    EXPECT_EQ(calls, (Calls{"a"}));
}

}  // namespace
}  // namespace game
