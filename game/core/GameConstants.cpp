#include "game/core/GameConstants.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace game {
namespace {

// q with one digit after the device's decimal separator, as the platform's "0.0" pattern shows a
// single: the value is first taken to its 7 significant digits, then rounded half away from zero.
std::string OneDecimal(float q, const char* suffix) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.6e", static_cast<double>(q));  // d.dddddde±x
    const bool negative = digits[0] == '-';
    const char* p = digits + (negative ? 1 : 0);
    long long mantissa = p[0] - '0';
    for (int i = 2; i <= 7; ++i) mantissa = mantissa * 10 + (p[i] - '0');
    const int exponent = std::atoi(p + 9);
    // value = mantissa * 10^(exponent - 6); tenths = value * 10 = mantissa * 10^(exponent - 5).
    long long tenths = mantissa;
    for (int e = exponent - 5; e > 0; --e) tenths *= 10;
    if (exponent - 5 < 0) {
        long long divisor = 1;
        for (int e = exponent - 5; e < 0; ++e) divisor *= 10;
        tenths = (mantissa + divisor / 2) / divisor;
    }
    return fmt::format("{}{}{}{}{}", negative ? "-" : "", tenths / 10, engine::Platform::DecimalSeparator(),
                       tenths % 10, suffix);
}

}  // namespace

std::string GameConstants::FormatNumber(int n) {
    if (n <= 9999) return fmt::format("{}", n);
    if (n <= 999999) return OneDecimal(static_cast<float>(n) / 1000.0f, "k");
    if (n <= 999999999) return OneDecimal(static_cast<float>(n) / 1000000.0f, "m");
    if (n == std::numeric_limits<int>::max()) return "";
    return OneDecimal(static_cast<float>(n) / 1000000000.0f, "g");
}

float GameConstants::BurstDelay(int i) {
    if (i <= 19) return 0.2f + 0.05f * static_cast<float>(i);
    return engine::Random::RangeInclusive(0.2f, 1.0f);
}

int GameConstants::FacilityPathType(int facility) {
    if (facility == 0) return 1;
    if (facility == 3) return 4;
    return 2;
}

}  // namespace game
