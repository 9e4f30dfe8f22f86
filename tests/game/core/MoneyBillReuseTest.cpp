/*
 * Requests money bills and checks which object comes back. A bill is given back by deactivating
 * it, and the next request reuses an inactive one before making another.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "game/core/MoneyManager.h"

namespace game {
namespace {

class MoneyBills : public engine::testing::EngineFixture {
protected:
    MoneyManager& money() { return *MoneyManager::Instance(); }
};

TEST_F(MoneyBills, TwoRequestsGiveTwoBillsAndADeactivatedOneComesBackFirst) {
    engine::Object* a = money().GetMoneyObject();
    engine::Object* b = money().GetMoneyObject();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(a->Name(), "MoneyItem");

    // b is put away before a, yet a comes back first: the order follows creation, not
    // deactivation.
    b->SetActive(false);
    a->SetActive(false);
    EXPECT_EQ(money().GetMoneyObject(), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(money().GetMoneyObject(), b);
}

TEST_F(MoneyBills, DestroyedBillsAreSkippedAndClearForgetsEveryBill) {
    engine::Object* a = money().GetMoneyObject();
    engine::Object* b = money().GetMoneyObject();
    a->SetActive(false);
    engine::Object::Destroy(a);
    Step();
    b->SetActive(false);
    // The destroyed a stands ahead of b and has to be passed over.
    EXPECT_EQ(money().GetMoneyObject(), b);

    b->SetActive(false);
    money().Clear();
    engine::Object* fresh = money().GetMoneyObject();
    // b is inactive and would be reused, but the manager no longer knows it and leaves it
    // untouched.
    EXPECT_NE(fresh, b);
    EXPECT_FALSE(b->ActiveSelf());
}

TEST_F(MoneyBills, TheBillSizeIsTheFirstRendererBox) {
    const glm::vec3 size = money().GetMoneySize();
    EXPECT_NEAR(size.x, 1.0f, 1e-4f);
    EXPECT_NEAR(size.y, 0.15f, 1e-4f);
    EXPECT_NEAR(size.z, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace game
