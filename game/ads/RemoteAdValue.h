#pragma once
#include <optional>
#include <string_view>

namespace game {

// Remote configuration texts come from outside the game: each is checked here, and a bad one keeps
// the value in use (logged) instead of stopping the pacing.
class RemoteAdValue {
public:
    // Below this an interval would put an ad in front of the player every few frames.
    static constexpr float minimumInterval = 5.0f;

    // A number of seconds above zero (a whole number when wholeOnly), raised to minimumInterval;
    // otherwise `current`.
    static float Interval(std::string_view key, std::string_view text, float current, bool wholeOnly);
    // The same check for a number already read (the settings record's).
    static float Seconds(std::string_view key, double value, float current);
    // A whole number not below zero; otherwise `current`.
    static int Count(std::string_view key, std::string_view text, int current);

    // The number the text holds, blanks around it allowed; none for anything else.
    static std::optional<double> Decimal(std::string_view text);
    static std::optional<long long> Whole(std::string_view text);
};

}  // namespace game
