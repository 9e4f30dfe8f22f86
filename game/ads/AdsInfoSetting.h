#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"

namespace game::Vorn {

// The ad unit settings shipped with the game, a resource record ("Vorn/AdsSetting"). Members missing
// from the file keep these defaults.
struct AdsInfoSetting {
    std::string bannerId;
    std::string interstitialId;
    std::string rewardId;
    std::string appOpenId;
    float interstitialAdsCd = 30.0f;
    float forceAdsCd = 60.0f;
    bool needAppOpenAdsProtection = false;
    float appOpenAdsProtectionCd = 5.0f;  // how long start-up holds the first game scene back
    bool topBanner = false;
};

}  // namespace game::Vorn

namespace engine {

template <>
struct ResourceLoader<game::Vorn::AdsInfoSetting> {
    static constexpr const char* kKind = "ad settings";
    static constexpr std::array<const char*, 1> kExtensions{".json"};
    static std::shared_ptr<game::Vorn::AdsInfoSetting> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
