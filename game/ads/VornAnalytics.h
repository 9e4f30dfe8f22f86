#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ads/AnalyticsCurrency.h"
#include "game/ads/AnalyticsItemType.h"
#include "game/ads/AnalyticsSource.h"

namespace game {

// The game's small analytics helpers: the two start-up design events, design events whose id is
// built from parts joined with ":", and the texts of the analytics enumerations.
class VornAnalytics {
public:
    static constexpr const char* noInternet = "NoInternet";
    static constexpr const char* cellularData = "CellularData";
    static constexpr const char* wifi = "Wi-Fi";
    static constexpr const char* timeStampEvent = "TimeStamp";

    // One design event naming how the device reaches the internet.
    static void LogNetworkType();
    // "TimeStamp" with the device's local wall clock in whole seconds since 1970.
    static void LogTimestamp();
    // The whole seconds that LogTimestamp sends.
    static std::int64_t LocalTimestamp();

    static void DesignEvent(std::string_view a, std::string_view b);
    static void DesignEvent(std::string_view a, std::string_view b, std::string_view c);
    static void DesignEvent(std::string_view a, std::string_view b, std::string_view c, float value);
    static void DesignEvent(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                            std::string_view e);

    // The value's name ("Coin", "Item001", "DailyReward"); a value without a name gives its number.
    static std::string GetCurrencyName(AnalyticsCurrency currency);
    static std::string GetItemName(AnalyticsItemType item);
    static std::string GetSourceName(AnalyticsSource source);
};

}  // namespace game
