/*
 * All draws share one 64-bit Mersenne Twister, so each call moves the sequence on for every later
 * caller. It starts from seed 0, which makes unseeded runs repeat.
 */
#include "engine/platform/Random.h"

#include <glm/geometric.hpp>
#include <utility>

namespace engine {

std::mt19937_64& Random::Source() {
    static std::mt19937_64 source(0);
    return source;
}

void Random::Seed(std::uint64_t seed) { Source().seed(seed); }

int Random::RangeInclusive(int min, int max) {
    if (min > max) std::swap(min, max);
    // Our own mapping rather than std::uniform_int_distribution, whose output differs between libraries.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    // For 1 to 6 the span is 6, so a draw of 13 gives 1 + 13 % 6 = 2. The 64-bit span holds even
    // the full int range.
    return static_cast<int>(min + static_cast<std::int64_t>(Source()() % span));
}

float Random::Value() {
    // 24 bits, mapped onto [0, 1] with both ends reachable.
    return static_cast<float>(Source()() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::RangeInclusive(float min, float max) { return min + (max - min) * Value(); }

glm::vec3 Random::InsideUnitSphere() {
    // Draws points in the enclosing cube until one lies in the ball, so the number of draws used
    // varies.
    while (true) {
        glm::vec3 p(RangeInclusive(-1.0f, 1.0f), RangeInclusive(-1.0f, 1.0f), RangeInclusive(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
