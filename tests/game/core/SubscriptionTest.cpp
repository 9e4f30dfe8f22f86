/*
 * Follows Subscription objects through their life on the event bus: creating one adds an entry,
 * and cancelling it, replacing it or destroying the owning component takes the entry off. An
 * Answerer subscribes in Awake and counts what it hears, so a post raises the count only while an
 * entry is live.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/core/Subscription.h"
#include "tests/game/support/GameFixture.h"

namespace game {
namespace {

// A component that answers one event through a member subscription, as game classes do.
class Answerer : public engine::Component {
public:
    int heard = 0;
    Subscription onMoney;
    void Awake() override { onMoney = Subscription(GameEvent::OnMoneyChange, this, &Answerer::Hear); }
    void Hear(GameEvent, engine::Component*, const std::any&) { ++heard; }
};

class Subscriptions : public testing::GameFixture {
protected:
    Answerer* MakeAnswerer() { return Make("answerer")->AddComponent<Answerer>(); }
    void PostMoney() { bus().PostNotification(GameEvent::OnMoneyChange, nullptr); }
};

TEST_F(Subscriptions, AMemberSubscriptionHearsUntilItsComponentIsDestroyedAndThenLeavesTheList) {
    Answerer* answerer = MakeAnswerer();
    // Joins the list after the answerer, so its count also shows that posting still reaches
    // listeners behind the one that was destroyed.
    testing::EventRecorder& after = Record({GameEvent::OnMoneyChange});
    PostMoney();
    EXPECT_EQ(answerer->heard, 1);

    engine::Object::Destroy(&answerer->GetObject());
    Step();
    PostMoney();
    EXPECT_EQ(after.Count(GameEvent::OnMoneyChange), 2);

    // The entry itself is gone, not only skipped: with the list emptied the id is dropped.
    engine::Component::Destroy(&after);
    Step();
    bus().RemoveRedundancies();
    Answerer* late = MakeAnswerer();
    PostMoney();
    EXPECT_EQ(late->heard, 1);
}

TEST_F(Subscriptions, CancelAndReplacingLeaveTheBusAndAMoveKeepsOneEntry) {
    Answerer* answerer = MakeAnswerer();
    // The right side subscribes before the old value is given up, so for a moment two entries
    // exist with the same component and method; dropping the old one must not match the new.
    answerer->onMoney = Subscription(GameEvent::OnMoneyChange, answerer, &Answerer::Hear);
    PostMoney();
    EXPECT_EQ(answerer->heard, 1);  // the new entry replaced the old one, not itself

    answerer->heard = 0;
    answerer->onMoney.Cancel();
    EXPECT_FALSE(answerer->onMoney.Active());
    PostMoney();
    EXPECT_EQ(answerer->heard, 0);

    answerer->onMoney = Subscription(GameEvent::OnMoneyChange, answerer, &Answerer::Hear);
    Subscription moved = std::move(answerer->onMoney);
    EXPECT_TRUE(moved.Active());
    EXPECT_FALSE(answerer->onMoney.Active());
    PostMoney();
    // One, not two: the move hands over the entry and does not add another.
    EXPECT_EQ(answerer->heard, 1);

    // Assigning over a live subscription takes its money entry off the bus, so only the people
    // event counts from here.
    moved = Subscription(GameEvent::OnPeopleChange, answerer, &Answerer::Hear);
    PostMoney();
    EXPECT_EQ(answerer->heard, 1);
    bus().PostNotification(GameEvent::OnPeopleChange, nullptr);
    EXPECT_EQ(answerer->heard, 2);
}

TEST_F(Subscriptions, ReSubscribingAfterAClearKeepsTheNewEntryAndLeavingABusThatWentDoesNothing) {
    Answerer* kept = MakeAnswerer();
    Answerer* cleared = MakeAnswerer();
    // Both components now hold subscriptions whose entries are gone; replacing one and cancelling
    // the other must touch nothing else.
    bus().Clear();
    kept->onMoney = Subscription(GameEvent::OnMoneyChange, kept, &Answerer::Hear);
    cleared->onMoney.Cancel();
    PostMoney();
    EXPECT_EQ(kept->heard, 1);
    EXPECT_EQ(cleared->heard, 0);

    engine().Shutdown();  // destroys the bus and every answerer in whatever order
    SUCCEED();
}

TEST_F(Subscriptions, ASubscriptionMadeDuringAWalkIsHeardInThatWalkAsAnAddedListenerIs) {
    std::vector<Subscription> made;
    struct Adder : engine::Component {
        std::vector<Subscription>* made = nullptr;
        Answerer* late = nullptr;
        void Hear(GameEvent, engine::Component*, const std::any&) {
            // The size check makes this add a single entry. Growing the vector may move the
            // subscription whose callback is running, so the walk must not depend on its address.
            if (made->size() == 1) made->emplace_back(GameEvent::OnMoneyChange, late, &Answerer::Hear);
        }
    };
    auto* adder = Make("adder")->AddComponent<Adder>();
    Answerer* late = MakeAnswerer();
    // Removes the entry made in Awake, so what is heard can only come from the one added during
    // the walk.
    late->onMoney.Cancel();
    adder->made = &made;
    adder->late = late;
    made.emplace_back(GameEvent::OnMoneyChange, adder, &Adder::Hear);
    PostMoney();
    EXPECT_EQ(late->heard, 1);
}

}  // namespace
}  // namespace game
