/*
 * Turns remote configuration texts into checked numbers. Interval and Count parse the text through
 * Decimal or Whole, which share one strict parser, and Interval passes its result on to Seconds
 * for the range check. A refused value is logged and the caller's current one returned, so callers
 * always get a usable result to assign.
 */
#include "game/ads/RemoteAdValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"

namespace game {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    text = text.substr(first, last - first + 1);
    // from_chars takes no leading plus, so one is dropped here. "+-5" keeps its plus and is
    // therefore refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "30s" is refused, and so is "2.5" when read as a whole
    // number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> RemoteAdValue::Decimal(std::string_view text) {
    auto value = Parse<double>(text);
    // from_chars also reads "inf" and "nan", which are no use as a number here.
    if (value && !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<long long> RemoteAdValue::Whole(std::string_view text) { return Parse<long long>(text); }

float RemoteAdValue::Interval(std::string_view key, std::string_view text, float current, bool wholeOnly) {
    std::optional<double> value;
    if (!wholeOnly)
        value = Decimal(text);
    else if (const auto whole = Whole(text))
        value = static_cast<double>(*whole);
    if (!value) {
        engine::Log::Warning("{} = \"{}\" is not a {} number; keeping {}", key, text, wholeOnly ? "whole" : "decimal",
                             current);
        return current;
    }
    return Seconds(key, *value, current);
}

float RemoteAdValue::Seconds(std::string_view key, double value, float current) {
    // Written as a negated comparison so that NaN fails too. The upper bound keeps the cast to
    // float below in range.
    if (!(value > 0.0) || value > std::numeric_limits<float>::max()) {
        engine::Log::Warning("{} = {} is not a number of seconds above 0; keeping {}", key, value, current);
        return current;
    }
    // A value of 3 becomes 5, whereas 0 or -3 was already refused above and leaves the current
    // value.
    if (value < minimumInterval) {
        engine::Log::Warning("{} = {} s is too short; using {}", key, value, minimumInterval);
        return minimumInterval;
    }
    return static_cast<float>(value);
}

int RemoteAdValue::Count(std::string_view key, std::string_view text, int current) {
    const std::optional<long long> value = Whole(text);
    // The upper bound keeps the cast to int from changing the value: 3000000000 is refused.
    if (!value || *value < 0 || *value > std::numeric_limits<int>::max()) {
        engine::Log::Warning("{} = \"{}\" is not a whole number of 0 or more; keeping {}", key, text, current);
        return current;
    }
    return static_cast<int>(*value);
}

}  // namespace game
