#pragma once
#include <cstdint>
#include <random>

#include <glm/vec3.hpp>

namespace engine {

// The one seedable random source. Both bounds of every range are inclusive.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static int RangeInclusive(int min, int max);
    static float RangeInclusive(float min, float max);
    static float Value();  // 0..1, both inclusive
    static glm::vec3 InsideUnitSphere();

private:
    static std::mt19937_64& Source();
};

}  // namespace engine
