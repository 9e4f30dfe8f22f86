/*
 * Creates two engines in turn, the first destroyed before the second exists, and compares their
 * serials.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace engine {
namespace {

TEST(EngineSerial, EveryEngineGetsANewSerialEvenAtTheSameAddress) {
    std::uint64_t first = 0;
    {
        Engine a;
        first = a.Serial();
    }
    Engine b;
    EXPECT_NE(b.Serial(), first);
    EXPECT_GT(b.Serial(), 0u);
}

}  // namespace
}  // namespace engine
