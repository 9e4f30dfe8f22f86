/*
 * Takes components from a named pool, returns them, and checks which one comes out next.
 * CustomGetT hands out a queued object or, when the queue has none, calls the given factory, so
 * the made counter tells reuse from creation. The pool manager must exist and the pool be created
 * before any get, which SetUp does; a pool also depends on its root object in the scene staying
 * alive.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPoolManager.h"

namespace game {
namespace {

class Person : public engine::Component {};

class ObjectPools : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pools = Make("pools")->AddComponent<ObjectPoolManager>();
        // The pool is typed by the base component, though the factory makes Person objects.
        pools->CreateObjectPool<engine::Component>("Peoples");
    }
    // Captures the fixture, so the returned factory must not outlive the test.
    Pool<engine::Component>::Factory Factory() {
        return [this]() -> engine::Component* {
            ++made;
            return Make("person")->AddComponent<Person>();
        };
    }
    ObjectPoolManager* pools = nullptr;
    int made = 0;
};

TEST_F(ObjectPools, ThePoolManagerRegistersWithTheGameManager) {
    EXPECT_EQ(GameManager::Instance()->ObjectPoolManager(), pools);
}

TEST_F(ObjectPools, AnEmptyPoolMakesOneThenAReturnedObjectIsReusedWithoutTheFactory) {
    engine::Component* first = pools->CustomGetT<engine::Component>("Peoples", Factory());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(made, 1);
    // Keyed by the name in upper case. The first number grows with each object made, the second is
    // the length of the queue.
    EXPECT_EQ(pools->AllPoolName().at("PEOPLES"), (std::array<int, 2>{1, 0}));
    engine::Object* root = engine::Object::Find("Peoples");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(first->GetObject().Parent(), root);

    // Taken out of the root and moved, to show that the return puts it back under the root without
    // changing its world position.
    first->GetObject().SetParent(nullptr);
    first->GetObject().SetPosition({4, 0, 2});
    pools->ReturnToParent<engine::Component>("peoples", first);
    EXPECT_EQ(first->GetObject().Parent(), root);
    EXPECT_EQ(first->GetObject().Position(), glm::vec3(4, 0, 2));
    // A return reports the queue as it was before the object joined it.
    EXPECT_EQ(pools->AllPoolName().at("PEOPLES"), (std::array<int, 2>{1, 0}));

    // Names match in any case: "Peoples", "peoples" and "PEOPLES" reach the same pool.
    EXPECT_EQ(pools->CustomGetT<engine::Component>("PEOPLES", Factory()), first);
    EXPECT_EQ(made, 1);
    pools->CustomGetT<engine::Component>("Peoples", Factory());
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pools->AllPoolName().at("PEOPLES"), (std::array<int, 2>{2, 0}));
}

TEST_F(ObjectPools, ReturnedObjectsComeBackOldestFirst) {
    auto* a = pools->CustomGetT<engine::Component>("Peoples", Factory());
    auto* b = pools->CustomGetT<engine::Component>("Peoples", Factory());
    // b goes back before a, so b comes out first although a was made first.
    pools->ReturnT<engine::Component>("Peoples", b);
    pools->ReturnT<engine::Component>("Peoples", a);
    EXPECT_EQ(pools->GetT<engine::Component>("Peoples"), b);
    EXPECT_EQ(pools->GetT<engine::Component>("Peoples"), a);
}

TEST_F(ObjectPools, CreatingAnExistingPoolLogsAndKeepsItsQueuedObjects) {
    auto* a = pools->CustomGetT<engine::Component>("Peoples", Factory());
    pools->ReturnToParent<engine::Component>("Peoples", a);
    // The second creation is refused with an error and does not replace the pool, so a is still
    // waiting in it.
    pools->CreateObjectPool<engine::Component>("Peoples");
    EXPECT_TRUE(LogContains("Peoples已经存在", engine::LogKind::Error));
    EXPECT_EQ(pools->CustomGetT<engine::Component>("Peoples", Factory()), a);
}

TEST_F(ObjectPools, AnUnknownNameLogsAndDoesNothing) {
    EXPECT_EQ(pools->CustomGetT<engine::Component>("Cars", Factory()), nullptr);
    // The factory is not called for an unknown pool, so no stray object appears in the scene.
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(LogContains("Cars不存在", engine::LogKind::Error));
}

TEST_F(ObjectPools, APoolWhoseRootWasDestroyedIsNoLongerFound) {
    engine::Object::Destroy(engine::Object::Find("Peoples"));
    Step();
    // The name was registered, but without its root the pool is treated as unknown and the factory
    // stays unused.
    EXPECT_EQ(pools->CustomGetT<engine::Component>("Peoples", Factory()), nullptr);
    EXPECT_TRUE(LogContains("Peoples不存在", engine::LogKind::Error));
}

TEST_F(ObjectPools, AQueuedObjectThatWasDestroyedIsPassedOver) {
    auto* a = pools->CustomGetT<engine::Component>("Peoples", Factory());
    auto* b = pools->CustomGetT<engine::Component>("Peoples", Factory());
    pools->ReturnT<engine::Component>("Peoples", a);
    pools->ReturnT<engine::Component>("Peoples", b);
    // a is at the head of the queue, so the next get has to step over it to reach b.
    engine::Object::Destroy(&a->GetObject());
    Step();
    EXPECT_EQ(pools->CustomGetT<engine::Component>("Peoples", Factory()), b);
}

TEST_F(ObjectPools, AnObjectReturnedTwiceIsHandedOutOnce) {
    auto* a = pools->CustomGetT<engine::Component>("Peoples", Factory());
    pools->ReturnToParent<engine::Component>("Peoples", a);
    pools->ReturnToParent<engine::Component>("Peoples", a);
    EXPECT_EQ(pools->CustomGetT<engine::Component>("Peoples", Factory()), a);
    // The second return must not queue a again, or two callers would share one object. The queue
    // is empty by now, so the factory makes a second one.
    EXPECT_NE(pools->CustomGetT<engine::Component>("Peoples", Factory()), a);
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace game
