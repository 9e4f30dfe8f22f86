/*
 * Checks that a Handle reads empty once its target is gone, whether through Destroy or an engine
 * restart, and that copies and handles converted to a base type do the same. Destruction takes
 * effect during Step, so the tests step before they look.
 */
#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

class Part : public Component {};
// Two levels below Component, so that a handle can be converted to a base type in the tests.
class Wheel : public Part {};

class HandleTest : public testing::EngineFixture {};

TEST_F(HandleTest, HandlesToDestroyedThingsReadEmptyEverywhere) {
    Object* bus = Make("bus");
    Object* seat = Make("seat", bus);
    Wheel* wheel = seat->AddComponent<Wheel>();
    Handle<Object> busHandle(bus), seatHandle(seat);
    Handle<Wheel> wheelHandle(wheel);
    Handle<Part> asPart(wheelHandle);
    Handle<Component> asComponent(wheel);
    Handle<Object> copy = seatHandle;

    // Only the bus is destroyed; the seat and its wheel go with it.
    Object::Destroy(bus);
    Step();
    for (bool live : {bool(busHandle), bool(seatHandle), bool(wheelHandle), bool(asPart), bool(asComponent),
                      bool(copy)})
        EXPECT_FALSE(live);
    EXPECT_EQ(seatHandle.Get(), nullptr);
    // A handle whose target died equals one that was never set.
    EXPECT_EQ(seatHandle, Handle<Object>());
    EXPECT_EQ(asPart, nullptr);
}

TEST_F(HandleTest, HandlesToTheSameTargetCompareEqualAndResetEmpties) {
    Object* a = Make("a");
    Handle<Object> h1(a), h2(a), other(Make("b"));
    EXPECT_EQ(h1, h2);
    EXPECT_FALSE(h1 == other);
    EXPECT_EQ(h1, a);
    h1.Reset();
    EXPECT_FALSE(h1);
    EXPECT_TRUE(h2);
}

TEST_F(HandleTest, HandleOutlivingTheEngineReadsEmpty) {
    Handle<Object> kept(Make("kept"));
    Handle<Part> part(Make("p")->AddComponent<Part>());
    Restart();
    EXPECT_FALSE(kept);
    EXPECT_FALSE(part);
}

TEST_F(HandleTest, DestroyingNullOrTwiceIsHarmless) {
    Object::Destroy(nullptr);
    Component::Destroy(nullptr);
    Object* a = Make("a");
    Part* p = a->AddComponent<Part>();
    // Repeats are mixed on purpose: the component is destroyed alone, then with its object, then
    // again.
    Component::Destroy(p);
    Object::Destroy(a);
    Object::Destroy(a);
    Component::Destroy(p);
    Step(2);
    EXPECT_EQ(world().ObjectCount(), 0);
}

}  // namespace
}  // namespace engine
