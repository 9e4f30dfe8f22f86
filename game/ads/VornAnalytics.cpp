/*
 * Builds colon-separated event ids and sends them to the analytics service, along with the network
 * type and a timestamp. The DesignEvent overloads join their parts through JoinId, and the name
 * getters turn enumerators into text through one table lookup, NameOf.
 */
#include "game/ads/VornAnalytics.h"

#include <array>
#include <chrono>
#include <initializer_list>
#include <utility>

#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/services/Services.h"

namespace game {
namespace {

// A flag marks the first part, not an empty id, so empty parts keep their place: "a", "", "c"
// gives "a::c", and an empty first part still gets its colon after it.
std::string JoinId(std::initializer_list<std::string_view> parts) {
    std::string id;
    bool first = true;
    for (std::string_view part : parts) {
        if (!first) id += ':';
        id += part;
        first = false;
    }
    return id;
}

// Searches by value rather than by position, so the tables may have gaps and any order. A value
// without an entry comes back as its number, for example "42".
template <class Enum, std::size_t N>
std::string NameOf(Enum value, const std::array<std::pair<Enum, const char*>, N>& names) {
    for (const auto& [named, name] : names)
        if (named == value) return name;
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void VornAnalytics::LogNetworkType() {
    // Stays null for a reachability value outside the three cases, and then nothing is sent or
    // logged.
    const char* type = nullptr;
    switch (engine::Platform::Reachability()) {
        case engine::NetworkReachability::NotReachable: type = noInternet; break;
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork: type = cellularData; break;
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork: type = wifi; break;
    }
    if (!type) return;
    engine::Services::Analytics().DesignEvent(type);
    engine::Log::Info("{}", type);
}

// Whole seconds from the local clock's reading, the fraction cut off.
std::int64_t VornAnalytics::LocalTimestamp() {
    const auto sinceEpoch = engine::Platform::LocalNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

void VornAnalytics::LogTimestamp() {
    // Read once, so that the event and the log line come from the same moment.
    const std::int64_t seconds = LocalTimestamp();
    engine::Services::Analytics().DesignEvent(timeStampEvent, static_cast<float>(seconds));
    engine::Log::Info("当前时间戳: {}", seconds);
}

void VornAnalytics::DesignEvent(std::string_view a, std::string_view b) {
    engine::Services::Analytics().DesignEvent(JoinId({a, b}));
}

void VornAnalytics::DesignEvent(std::string_view a, std::string_view b, std::string_view c) {
    engine::Services::Analytics().DesignEvent(JoinId({a, b, c}));
}

// The number travels beside the id as the event's value and does not become a part of it.
void VornAnalytics::DesignEvent(std::string_view a, std::string_view b, std::string_view c, float value) {
    engine::Services::Analytics().DesignEvent(JoinId({a, b, c}), value);
}

// Five parts give an id with four colons, such as "a:b:c:d:e".
void VornAnalytics::DesignEvent(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                                std::string_view e) {
    engine::Services::Analytics().DesignEvent(JoinId({a, b, c, d, e}));
}

std::string VornAnalytics::GetCurrencyName(AnalyticsCurrency currency) {
    using C = AnalyticsCurrency;
    // A new currency needs an entry here and a larger array size; without them its number is sent
    // instead of a name.
    static constexpr std::array<std::pair<C, const char*>, 6> names{{
        {C::Coin, "Coin"}, {C::Money, "Money"}, {C::Diamond, "Diamond"},
        {C::Heart, "Heart"}, {C::Star, "Star"}, {C::Flower, "Flower"},
    }};
    return NameOf(currency, names);
}

std::string VornAnalytics::GetItemName(AnalyticsItemType item) {
    using I = AnalyticsItemType;
    static constexpr std::array<std::pair<I, const char*>, 11> names{{
        {I::Item001, "Item001"}, {I::Item002, "Item002"}, {I::Item003, "Item003"}, {I::Item004, "Item004"},
        {I::Item005, "Item005"}, {I::Item006, "Item006"}, {I::Item007, "Item007"}, {I::Item008, "Item008"},
        {I::Item009, "Item009"}, {I::Item010, "Item010"}, {I::Item011, "Item011"},
    }};
    return NameOf(item, names);
}

std::string VornAnalytics::GetSourceName(AnalyticsSource source) {
    using S = AnalyticsSource;
    // The enumeration jumps from 9 to 100, which is why each name is paired with its value: 100
    // gives "Upgrade", while 10 has no entry and gives "10".
    static constexpr std::array<std::pair<S, const char*>, 16> names{{
        {S::DailyReward, "DailyReward"},
        {S::LevelPassReward, "LevelPassReward"},
        {S::LevelPassRewardDouble, "LevelPassRewardDouble"},
        {S::VideoReward, "VideoReward"},
        {S::TaskReward, "TaskReward"},
        {S::LevelUpReward, "LevelUpReward"},
        {S::InGameReward, "InGameReward"},
        {S::LuckyWheelReward, "LuckyWheelReward"},
        {S::BuildingOutput, "BuildingOutput"},
        {S::TreasureReward, "TreasureReward"},
        {S::Upgrade, "Upgrade"},
        {S::StorePurchase, "StorePurchase"},
        {S::SpecialLevelCost, "SpecialLevelCost"},
        {S::BuyItem, "BuyItem"},
        {S::Unlock, "Unlock"},
        {S::Use, "Use"},
    }};
    return NameOf(source, names);
}

}  // namespace game
