#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// The small values that travel with the ad network's calls and events.

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class AdPosition { Top, Bottom };

// Whether the app is in front of the player; the ad network's app-state notifier reports changes.
enum class AppState { Foreground, Background };

enum class AdapterState { NotReady, Ready };

struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
};

// Why a load or a show failed. ToString is the text the game logs.
struct AdError {
    int code = 0;
    std::string message;
    const std::string& ToString() const { return message; }
};

// What the network answered to a load that filled.
struct ResponseInfo {
    std::string text;
    const std::string& ToString() const { return text; }
};

// What an impression earned.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0.0;
};

struct AdapterStatus {
    AdapterState state = AdapterState::Ready;
    std::string description;
};

// Handed to the completion of the network's initialisation: the state of each adapter by name.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;
};

std::string_view AdFormatName(AdFormat format);
std::string_view AppStateName(AppState state);
std::string_view AdapterStateName(AdapterState state);

}  // namespace engine
